// Turns the device state into named text sections for the store, and back.
#pragma once

#include <map>
#include <string>

#include "DeviceState.h"

namespace zavro::emu {

using StateSections = std::map<std::string, std::string>;

// Counters and the fiscal-memory size are not part of the sections: the store keeps them apart.
StateSections encodeSections(const DeviceState& state);

// Missing sections or keys take their factory values.
void decodeSections(const StateSections& sections, DeviceState& state);

}  // namespace zavro::emu
