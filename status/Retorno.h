// The result of the most recent library call; 0 means success.
#pragma once

#include <cstdint>

extern std::int32_t Retorno;
