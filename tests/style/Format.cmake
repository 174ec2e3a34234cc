# Checks or mends the format of every tracked C++ file (*.cpp, *.h) against the repository's
# .clang-format. Run with -DSOURCE=<source dir> -DCLANG_FORMAT=<program> -DGIT=<program>
# -DMODE=check (fails, naming each file that departs) or -DMODE=fix (rewrites them in place).
# Outside a git checkout (or where git cannot read it) the files are the source tree's, build and
# dist folders left out.
cmake_minimum_required(VERSION 3.25)

if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
  message(FATAL_ERROR "clang-format not found (scripts/setup.sh installs it)")
endif()
if(NOT MODE MATCHES "^(check|fix)$")
  message(FATAL_ERROR "MODE must be check or fix, not '${MODE}'")
endif()

set(files)
set(status 1)
if(GIT AND EXISTS "${SOURCE}/.git")
  execute_process(COMMAND "${GIT}" -C "${SOURCE}" ls-files -- "*.cpp" "*.h"
                  OUTPUT_VARIABLE listed RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" files "${listed}")
endif()
if(NOT status EQUAL 0)  # not a checkout, or one git refuses to read
  set(files)
  file(GLOB_RECURSE found RELATIVE "${SOURCE}" "${SOURCE}/*.cpp" "${SOURCE}/*.h")
  foreach(file ${found})
    if(NOT file MATCHES "^(build[^/]*|dist|\\.[^/]*)/")
      list(APPEND files "${file}")
    endif()
  endforeach()
endif()
if(NOT files)
  message(FATAL_ERROR "no C++ files found under ${SOURCE}")
endif()
list(LENGTH files count)

if(MODE STREQUAL "fix")
  execute_process(COMMAND "${CLANG_FORMAT}" -i --style=file ${files} WORKING_DIRECTORY "${SOURCE}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "clang-format failed")
  endif()
  message(STATUS "${count} C++ files formatted")
  return()
endif()

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror --style=file ${files}
                WORKING_DIRECTORY "${SOURCE}" RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  # clang-format names each departing line "file:line:col: error: ..."; report each file once.
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error" lines "${report}")
  set(departing)
  foreach(line ${lines})
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error$" "" file "${line}")
    list(APPEND departing "${file}")
  endforeach()
  list(REMOVE_DUPLICATES departing)
  if(NOT departing)
    message(FATAL_ERROR "clang-format failed:\n${report}")
  endif()
  list(JOIN departing "\n  " named)
  message(FATAL_ERROR "these files depart from .clang-format (the target 'format' mends them):\n  ${named}")
endif()
message(STATUS "${count} C++ files follow .clang-format")
