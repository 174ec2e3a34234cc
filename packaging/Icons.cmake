# Menu icons in the hicolor sizes that menus and software centres ask for, drawn at build time
# from the one small picture by a tiny Qt tool, so no image program is needed.
set(ZAVRO_ICON_SIZES 48 64 128 256)

add_executable(zavro_icon_sizes ${ZAVRO_PACKAGING_DIR}/icons/IconSizes.cpp)
target_link_libraries(zavro_icon_sizes PRIVATE Qt6::Gui)

# Installs PICTURE (a square PNG) as icon NAME: in its own size and in each of ZAVRO_ICON_SIZES.
function(zavro_install_icon name picture)
  file(READ ${picture} header HEX OFFSET 16 LIMIT 4)
  math(EXPR width "0x${header}")
  install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${width}x${width}/apps
          RENAME ${name}.png)

  set(sizes ${ZAVRO_ICON_SIZES})
  list(REMOVE_ITEM sizes ${width})
  set(folder ${CMAKE_BINARY_DIR}/icons/hicolor)
  set(outputs)
  foreach(size ${sizes})
    set(icon ${folder}/${size}x${size}/apps/${name}.png)
    list(APPEND outputs ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  # A sanitizer build runs the tool too; Qt's own start-up allocations are not ours to report.
  list(JOIN sizes ", " sizes_text)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:zavro_icon_sizes> ${picture} ${folder} ${name} ${sizes}
    DEPENDS zavro_icon_sizes ${picture}
    COMMENT "Drawing the ${name} icon in sizes ${sizes_text}"
    VERBATIM)
  add_custom_target(icons_${name} ALL DEPENDS ${outputs})
endfunction()
