/*
 * Passes the display commands on to the CustomerDisplay held in the device state. All but
 * initialise go through whileOn, which refuses them while the display is off.
 */
#include "runtime/stations/DisplayCommands.h"

namespace zavro::emu::display {

namespace {

// The state is tested through the read side first; change.write is called only once the display is
// known to be on, so a refused command never asks for write access.
template <typename Action>
CallResult whileOn(Change& change, Action action) {
    if (!change.state.display.on()) {
        return CallResult::failure(ExecutionCode::DisplayError);
    }
    action(change.write(RowGroup::Device).display);
    return CallResult::success();
}

}  // namespace

CallResult write(Change& change, const std::string& text) {
    return whileOn(change, [&](CustomerDisplay& shown) { shown.write(text); });
}

CallResult moveCursor(Change& change, int row, int column, int style) {
    return whileOn(change, [&](CustomerDisplay& shown) { shown.moveCursor(row, column, style); });
}

CallResult clear(Change& change, int which) {
    return whileOn(change, [&](CustomerDisplay& shown) { shown.clear(which); });
}

CallResult configure(Change& change, int brightness, bool cursorVisible, bool cursorBlinks) {
    return whileOn(change,
                   [&](CustomerDisplay& shown) { shown.configure(brightness, cursorVisible, cursorBlinks); });
}

// Skips whileOn because it is the command that turns a switched-off display on.
CallResult initialise(Change& change, bool on) {
    change.write(RowGroup::Device).display.initialise(on);
    return CallResult::success();
}

}  // namespace zavro::emu::display
