// The customer display drawn as a framed box of two rows of twenty characters.
#pragma once

#include <string>

#include "model/CustomerDisplay.h"

namespace zavro::emu::tool {

std::string drawDisplay(const CustomerDisplay& display);

}  // namespace zavro::emu::tool
