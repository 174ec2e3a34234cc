# Menu entries: written at install time so that Exec and TryExec name the installed program by
# its full path under the prefix chosen then (cmake --install --prefix), and a prefix whose bin
# folder is not on PATH still launches.
function(zavro_install_desktop_entry entry program)
  install(CODE "
    set(ZAVRO_DESKTOP_SOURCE \"${entry}\")
    set(ZAVRO_DESKTOP_PROGRAM \"${program}\")
    set(ZAVRO_DESKTOP_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(ZAVRO_DESKTOP_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  ")
  install(SCRIPT ${ZAVRO_PACKAGING_DIR}/InstallDesktopEntry.cmake)
endfunction()
