# Runs at install time: writes the menu entry with Exec and TryExec set to the installed program's
# full path under the prefix chosen then. Set by the caller: ZAVRO_DESKTOP_SOURCE,
# ZAVRO_DESKTOP_PROGRAM, ZAVRO_DESKTOP_BINDIR, ZAVRO_DESKTOP_DATADIR (the last two relative to the
# prefix, or absolute).
foreach(folder BINDIR DATADIR)
  set(zavro_${folder} "${ZAVRO_DESKTOP_${folder}}")
  if(NOT IS_ABSOLUTE "${zavro_${folder}}")
    set(zavro_${folder} "${CMAKE_INSTALL_PREFIX}/${zavro_${folder}}")
  endif()
endforeach()

file(READ "${ZAVRO_DESKTOP_SOURCE}" zavro_entry)
foreach(key Exec TryExec)
  foreach(arguments "\n" " ")
    string(REPLACE "\n${key}=${ZAVRO_DESKTOP_PROGRAM}${arguments}"
                   "\n${key}=${zavro_BINDIR}/${ZAVRO_DESKTOP_PROGRAM}${arguments}" zavro_entry "${zavro_entry}")
  endforeach()
endforeach()

get_filename_component(zavro_entry_name "${ZAVRO_DESKTOP_SOURCE}" NAME)
set(zavro_entry_file "$ENV{DESTDIR}${zavro_DATADIR}/applications/${zavro_entry_name}")
message(STATUS "Installing: ${zavro_entry_file}")
file(WRITE "${zavro_entry_file}" "${zavro_entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${zavro_entry_file}")
