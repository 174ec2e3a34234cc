# Install layout: the program, the bundled printer library and its control tool, the desktop
# files (menu entry, hicolor icons, AppStream metainfo), the manual pages and the package's
# documents under the chosen prefix; then the Debian package built from that layout.
include(GNUInstallDirs)

set(ZAVRO_APP_ID br.com.zavro.exemplo)
set(ZAVRO_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ZAVRO_PACKAGE_NAME exemplo-zavro)
# The Debian package's layout (scripts/package.sh): the library private in lib/<package>, as
# Debian's policy wants a program's own library, plus Debian's copyright, changelog and lintian
# overrides. A plain install keeps the library in the usual libdir.
option(ZAVRO_DEBIAN_LAYOUT "Install as the Debian package lays out its files" OFF)
if(ZAVRO_DEBIAN_LAYOUT)
  set(ZAVRO_LIBRARY_DIR lib/${ZAVRO_PACKAGE_NAME})
else()
  set(ZAVRO_LIBRARY_DIR ${CMAKE_INSTALL_LIBDIR})
endif()

include(${ZAVRO_PACKAGING_DIR}/ManPages.cmake)
include(${ZAVRO_PACKAGING_DIR}/Icons.cmake)
include(${ZAVRO_PACKAGING_DIR}/DesktopFiles.cmake)

install(TARGETS Exemplo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The installed program finds the installed library relative to itself, wherever the prefix is;
# the top level links with new dtags, so this becomes DT_RUNPATH and LD_LIBRARY_PATH still wins.
file(RELATIVE_PATH ZAVRO_BIN_TO_LIB /${CMAKE_INSTALL_BINDIR} /${ZAVRO_LIBRARY_DIR})
set_target_properties(Exemplo PROPERTIES INSTALL_RPATH "$ORIGIN/${ZAVRO_BIN_TO_LIB}")
zavro_add_man_page(Exemplo)

if(TARGET InterfaceZavro)
  install(TARGETS InterfaceZavro LIBRARY DESTINATION ${ZAVRO_LIBRARY_DIR})
endif()
if(TARGET zavro-emu)
  install(TARGETS zavro-emu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  zavro_add_man_page(zavro-emu)
endif()

zavro_install_icon(${ZAVRO_APP_ID} ${PROJECT_SOURCE_DIR}/app/images/icon.png)
install(FILES ${ZAVRO_PACKAGING_DIR}/${ZAVRO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
zavro_install_desktop_entry(${ZAVRO_PACKAGING_DIR}/${ZAVRO_APP_ID}.desktop Exemplo)

# The panel may be defined anywhere in the tree, so its files are added once the whole tree is read.
include(${ZAVRO_PACKAGING_DIR}/PanelInstall.cmake)
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL zavro_install_panel)

include(${ZAVRO_PACKAGING_DIR}/Package.cmake)
