# Install layout: the program, the bundled printer library and its control tool, and the desktop
# files (menu entry, hicolor icon, AppStream metainfo) under the chosen prefix.
include(GNUInstallDirs)

set(ZAVRO_APP_ID br.com.zavro.exemplo)
set(ZAVRO_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS Exemplo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The installed program finds the installed library beside it, wherever the prefix is; the
# top level links with new dtags, so this becomes DT_RUNPATH and LD_LIBRARY_PATH still wins.
file(RELATIVE_PATH ZAVRO_BIN_TO_LIB /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
set_target_properties(Exemplo PROPERTIES INSTALL_RPATH "$ORIGIN/${ZAVRO_BIN_TO_LIB}")

if(TARGET InterfaceZavro)
  install(TARGETS InterfaceZavro LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
if(TARGET zavro-emu)
  install(TARGETS zavro-emu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/app/images/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${ZAVRO_APP_ID}.png)
install(FILES ${ZAVRO_PACKAGING_DIR}/${ZAVRO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The menu entry names the program by its full installed path, known only at install time
# (cmake --install --prefix), so a prefix whose bin folder is not on PATH still launches.
install(CODE "
  set(ZAVRO_DESKTOP_SOURCE \"${ZAVRO_PACKAGING_DIR}/${ZAVRO_APP_ID}.desktop\")
  set(ZAVRO_DESKTOP_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(ZAVRO_DESKTOP_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
")
install(SCRIPT ${ZAVRO_PACKAGING_DIR}/InstallDesktopEntry.cmake)
