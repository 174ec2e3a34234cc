# The functions declared in UnitDeclaracoesZavro.h, in declaration order.
# Shared by the generator of the export lists and by the export check.

# Each declaration's text from its name to its closing parenthesis: "ZAVRO_X(int32_t a, ...)".
function(zavro_declarations header outVar)
  file(READ ${header} text)
  string(REGEX MATCHALL "int32_t ZAVRO_[A-Za-z0-9_]+\\([^)]*\\)" declarations "${text}")
  list(TRANSFORM declarations REPLACE "^int32_t " "")
  list(TRANSFORM declarations REPLACE "[ \t\r\n]+" " ")
  list(LENGTH declarations count)
  if(NOT count EQUAL 148)
    message(FATAL_ERROR "${header}: expected 148 declarations, found ${count}")
  endif()
  set(${outVar} ${declarations} PARENT_SCOPE)
endfunction()

function(zavro_declared_names header outVar)
  zavro_declarations(${header} declarations)
  list(TRANSFORM declarations REPLACE "\\(.*$" "")
  set(${outVar} ${declarations} PARENT_SCOPE)
endfunction()
