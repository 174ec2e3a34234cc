// The 16-bit fiscal word of the status text, built from the device's state.
#pragma once

#include <cstdint>

#include "model/DeviceState.h"

namespace zavro::emu {

// memoryFailed: the store could not be read or written, shown as a fiscal-memory error.
std::uint16_t fiscalWord(const DeviceState& state, bool memoryFailed);

}  // namespace zavro::emu
