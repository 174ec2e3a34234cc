// When the printer's next fiscal day may open, in words, as `clock` and `state` tell it.
#pragma once

#include <ctime>
#include <string>

#include "model/DeviceState.h"

namespace zavro::emu::tool {

// One sentence, for the printer's time `printerNow`: the open day and whether its Z is due, or
// whether a day may open now, or from which date.
std::string dayOutlook(const DeviceState& state, std::time_t printerNow);

}  // namespace zavro::emu::tool
