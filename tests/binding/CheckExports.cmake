# The one export check: the library defines exactly the header's 148 functions, and the
# version script and fuzz dictionary generated from the header list exactly those names.
# cmake -DLIBRARY=... -DHEADER=... -DMAP=... -DDICT=... -P CheckExports.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../printerlib/DeclaredNames.cmake)
zavro_declared_names(${HEADER} declared)
list(SORT declared)

function(expect_same what actual)
  list(SORT actual)
  if(NOT actual STREQUAL declared)
    set(extra ${actual})
    list(REMOVE_ITEM extra ${declared})
    set(missing ${declared})
    list(REMOVE_ITEM missing ${actual})
    message(FATAL_ERROR "${what} differs from the header\n  not declared: ${extra}\n  missing: ${missing}")
  endif()
endfunction()

execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
list(TRANSFORM lines REPLACE "^.* " "")
expect_same("the library's exports" "${lines}")

file(READ ${MAP} map)
string(REGEX MATCHALL "ZAVRO_[A-Za-z0-9_]+" mapNames "${map}")
expect_same("the version script" "${mapNames}")

file(STRINGS ${DICT} dictNames REGEX "^\"")
list(TRANSFORM dictNames REPLACE "^\"(.*)\"$" "\\1")
expect_same("the fuzz dictionary" "${dictNames}")
message(STATUS "148 functions exported, version script and dictionary match the header")
