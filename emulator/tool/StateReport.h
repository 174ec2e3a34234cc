// The device state written out for a person: flags, fiscal day, document, counters.
#pragma once

#include <string>

#include "model/DeviceState.h"

namespace zavro::emu::tool {

std::string describeState(const DeviceState& state);

}  // namespace zavro::emu::tool
