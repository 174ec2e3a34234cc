// The first layout of the store kept the device state as text sections of "key=value" lines. This
// reads them, so a store of that layout can be moved to the current one.
#pragma once

#include <map>
#include <string>

#include "model/DeviceState.h"

namespace zavro::emu {

using Layout1Sections = std::map<std::string, std::string>;

// Missing sections or keys take their factory values.
DeviceState decodeLayout1(const Layout1Sections& sections, const Counters& counters);

}  // namespace zavro::emu
