# Writes the lists that follow from the header's 148 names:
#   MAP   the linker version script of the emulator library (only these names are global)
#   DICT  the libFuzzer dictionary of the emulator fuzz target
#   NAMES a C++ initializer list of the names, for the start-up check of a loaded library
# cmake -DHEADER=... -DMAP=... -DDICT=... -DNAMES=... -P GenerateExportLists.cmake
include(${CMAKE_CURRENT_LIST_DIR}/DeclaredNames.cmake)
zavro_declared_names(${HEADER} names)

set(map "/* Generated from UnitDeclaracoesZavro.h: only the library's functions leave the object. */\n{\n  global:\n")
set(dict "# Generated from UnitDeclaracoesZavro.h: the library's function names.\n")
set(list "// Generated from UnitDeclaracoesZavro.h: the library's function names, in declaration order.\n")
foreach(name IN LISTS names)
  string(APPEND map "    ${name};\n")
  string(APPEND dict "\"${name}\"\n")
  string(APPEND list "\"${name}\",\n")
endforeach()
string(APPEND map "  local:\n    *;\n};\n")

file(WRITE ${MAP} "${map}")
file(WRITE ${DICT} "${dict}")
file(WRITE ${NAMES} "${list}")
