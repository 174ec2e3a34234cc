// The customer display's commands. Every one but initialise is refused with 0308 while the display
// is switched off.
#pragma once

#include <string>

#include "model/CallResult.h"
#include "runtime/device/Change.h"

namespace zavro::emu::display {

CallResult write(Change& change, const std::string& text);
CallResult moveCursor(Change& change, int row, int column, int style);
CallResult clear(Change& change, int which);
CallResult configure(Change& change, int brightness, bool cursorVisible, bool cursorBlinks);
// Switches the display on (blank, cursor home) or off.
CallResult initialise(Change& change, bool on);

}  // namespace zavro::emu::display
