# Writes the lists that follow from the header's 148 declarations:
#   MAP       the linker version script of the emulator library (only these names are global)
#   DICT      the libFuzzer dictionary of the emulator fuzz target
#   NAMES     a C++ initializer list of the names, for the start-up check of a loaded library
#   FUNCTIONS one ZAVRO_FUNCTION(name, (parameters), (arguments)) line per declaration, for code
#             that defines or calls every function (the tests' recording double, the fuzz target)
# cmake -DHEADER=... -DMAP=... -DDICT=... -DNAMES=... -DFUNCTIONS=... -P GenerateExportLists.cmake
include(${CMAKE_CURRENT_LIST_DIR}/DeclaredNames.cmake)
zavro_declarations(${HEADER} declarations)

# "int32_t a, const char16_t* b" gives "a, b"; "void" gives nothing.
function(argument_names parameters outVar)
  set(names "")
  if(NOT parameters STREQUAL "void")
    string(REPLACE "," ";" parameterList "${parameters}")
    foreach(parameter IN LISTS parameterList)
      string(REGEX MATCH "[A-Za-z0-9_]+ *$" name "${parameter}")
      string(STRIP "${name}" name)
      if(name STREQUAL "")
        message(FATAL_ERROR "${HEADER}: a parameter without a name: ${parameter}")
      endif()
      list(APPEND names ${name})
    endforeach()
  endif()
  list(JOIN names ", " joined)
  set(${outVar} "${joined}" PARENT_SCOPE)
endfunction()

set(map "/* Generated from UnitDeclaracoesZavro.h: only the library's functions leave the object. */\n{\n  global:\n")
set(dict "# Generated from UnitDeclaracoesZavro.h: the library's function names.\n")
set(list "// Generated from UnitDeclaracoesZavro.h: the library's function names, in declaration order.\n")
set(functions "// Generated from UnitDeclaracoesZavro.h: the library's functions, in declaration order.\n")
foreach(declaration IN LISTS declarations)
  string(REGEX REPLACE "^(ZAVRO_[A-Za-z0-9_]+)\\((.*)\\)$" "\\1" name "${declaration}")
  string(REGEX REPLACE "^(ZAVRO_[A-Za-z0-9_]+)\\((.*)\\)$" "\\2" parameters "${declaration}")
  string(STRIP "${parameters}" parameters)
  argument_names("${parameters}" arguments)
  string(APPEND map "    ${name};\n")
  string(APPEND dict "\"${name}\"\n")
  string(APPEND list "\"${name}\",\n")
  string(APPEND functions "ZAVRO_FUNCTION(${name}, (${parameters}), (${arguments}))\n")
endforeach()
string(APPEND map "  local:\n    *;\n};\n")

file(WRITE ${MAP} "${map}")
file(WRITE ${DICT} "${dict}")
file(WRITE ${NAMES} "${list}")
file(WRITE ${FUNCTIONS} "${functions}")
