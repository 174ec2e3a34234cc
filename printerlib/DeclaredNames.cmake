# The function names declared in UnitDeclaracoesZavro.h, in declaration order.
# Shared by the generator of the export lists and by the export check.
function(zavro_declared_names header outVar)
  file(READ ${header} text)
  string(REGEX MATCHALL "int32_t ZAVRO_[A-Za-z0-9_]+\\(" declarations "${text}")
  list(TRANSFORM declarations REPLACE "^int32_t (ZAVRO_[A-Za-z0-9_]+)\\($" "\\1")
  list(LENGTH declarations count)
  if(NOT count EQUAL 148)
    message(FATAL_ERROR "${header}: expected 148 declarations, found ${count}")
  endif()
  set(${outVar} ${declarations} PARENT_SCOPE)
endfunction()
