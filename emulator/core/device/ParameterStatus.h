// The parameter status: what was wrong with a text argument, reported with the field number.
#pragma once

#include <cstdint>

namespace zavro::emu {

enum class ParameterStatus : std::uint8_t {
    NoError = 0,
    NotAPointer = 1,
    InvalidDate = 2,
    InvalidTime = 3,
    NotEmptyOrInvalidDate = 4,
    NotEmptyOrInvalidTime = 5,
    EmptyText = 6,
};

}  // namespace zavro::emu
