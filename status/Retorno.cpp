/*
 * Defines the one shared result variable, which starts as success.
 */
#include "status/Retorno.h"

std::int32_t Retorno = 0;
