// The device state as `zavro-emu state` prints it, in words.
#pragma once

#include <ctime>
#include <string>

#include "model/DeviceState.h"

namespace zavro::emu::tool {

// The report at the printer's time `printerNow`: its clock, the day and whether its Z is due.
std::string describeState(const DeviceState& state, std::time_t printerNow);

}  // namespace zavro::emu::tool
