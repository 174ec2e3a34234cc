// The parameter status: what was wrong with a text argument, reported with the field number.
#pragma once

#include <cstdint>

namespace zavro::emu {

// One named constant per row of the table the program decodes.
enum class ParameterStatus : std::uint8_t {
#define ZAVRO_PARAMETER_STATUS(value, name, text) name = value,
#include "ParameterStatuses.def"
};

}  // namespace zavro::emu
