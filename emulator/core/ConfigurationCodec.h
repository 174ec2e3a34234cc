// The configuration beyond the receipt's own settings, as one stored section.
#pragma once

#include "KeyValueText.h"
#include "Settings.h"

namespace zavro::emu {

KeyValueText encodeConfiguration(const Settings& settings);
// Keys that are missing keep the values `settings` already holds (the factory ones).
void decodeConfiguration(const KeyValueText& in, Settings& settings);

}  // namespace zavro::emu
