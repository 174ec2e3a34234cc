# Manual pages and the package's changelog: filled in with this build's version and folders,
# then compressed the way Debian wants them (gzip -9, no name or time stamp, so builds repeat).
find_program(ZAVRO_GZIP gzip REQUIRED)

# Writes OUTPUT.gz from SOURCE (configured with @VARIABLES@) and builds it with the default target.
function(zavro_add_gzipped_file target source output)
  configure_file(${source} ${output} @ONLY)
  add_custom_command(OUTPUT ${output}.gz
    COMMAND ${ZAVRO_GZIP} -9 -n -f -k ${output}
    DEPENDS ${output}
    COMMENT "Compressing ${output}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output}.gz)
endfunction()

# The manual page of PROGRAM, written by hand in packaging/man/PROGRAM.1, in section 1. The
# library's path it names is filled in when installing, from the prefix the files go to, so a page
# installed with --prefix names that prefix's library.
function(zavro_add_man_page program)
  set(ZAVRO_MAN_LIBRARY @ZAVRO_MAN_LIBRARY@)  # left for the install step
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  configure_file(${ZAVRO_PACKAGING_DIR}/man/${program}.1 ${page}.in @ONLY)
  install(CODE "
    set(ZAVRO_MAN_LIBRARY \"\${CMAKE_INSTALL_PREFIX}/${ZAVRO_LIBRARY_DIR}/libInterfaceZavro.so\")
    configure_file(\"${page}.in\" \"${page}\" @ONLY)
    execute_process(COMMAND \"${ZAVRO_GZIP}\" -9 -n -f -k \"${page}\" COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL \"${page}.gz\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\")")
endfunction()
