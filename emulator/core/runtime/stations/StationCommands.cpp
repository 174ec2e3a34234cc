/*
 * Runs the drawer, the paper feed and cut, and the authentication stamps. The feed and the cut
 * print through change.print, the stamps through printSlip. The authentication record in the
 * device state remembers which document is being stamped, how many stamps it has had and the last
 * text, and both authentication commands end in stamp, which enforces the limit.
 */
#include "runtime/stations/StationCommands.h"

#include "model/DecimalText.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::station {

namespace {

CallResult requireNoDocument(const DeviceState& state) {
    return state.document == OpenDocument::None ? CallResult::success()
                                                : CallResult::failure(ExecutionCode::InvalidForDocument);
}

// Expects documentCoo to name the right document already, since it is printed as found. The limit
// is tested before counting, so a refused stamp changes neither the count nor the last text.
CallResult stamp(Change& change, const std::string& text) {
    Authentication& authentication = change.write(RowGroup::Device).authentication;
    if (authentication.printed >= kMaxAuthentications) {
        return CallResult::failure(ExecutionCode::TooManyAuthentications);
    }
    ++authentication.printed;
    authentication.lastText = text;
    change.printSlip(fitColumns("AUT COO:" + zeroPadded(authentication.documentCoo, 6) + " " +
                                formatDateTime(change.now) + " " + text));
    return CallResult::success();
}

}  // namespace

CallResult openDrawer(Change& change) {
    change.write(RowGroup::Device).printer.drawerOpen =
        true;  // closed again by hand (zavro-emu drawer closed)
    return CallResult::success();
}

// Zero or fewer lines feed nothing and still succeed.
CallResult feedPaper(Change& change, int lines) {
    for (int i = 0; i < lines; ++i) {
        change.print("");
    }
    return CallResult::success();
}

CallResult cutPaper(Change& change) {
    if (auto free = requireNoDocument(change.state); !free.ok()) {
        return free;
    }
    change.print(leftRight("- - - - - - - - - - - - - - -", "corte - - -"));
    return CallResult::success();
}

CallResult authenticate(Change& change, const std::string& text) {
    DeviceState& state = change.write(RowGroup::Device);
    if (auto free = requireNoDocument(state); !free.ok()) {
        return free;
    }
    if (state.lastDocument.coo == 0) {
        return CallResult::failure(ExecutionCode::InvalidForState);  // nothing printed yet to authenticate
    }
    // A newer document starts a fresh record with no stamps; stamping the same document again
    // keeps its count, so the limit applies per document.
    if (state.authentication.documentCoo != state.lastDocument.coo) {
        state.authentication = {state.lastDocument.coo, 0, {}};
    }
    return stamp(change, text);
}

CallResult reauthenticate(Change& change) {
    DeviceState& state = change.write(RowGroup::Device);
    if (auto free = requireNoDocument(state); !free.ok()) {
        return free;
    }
    // Only a stamp of the document issued last can be repeated: once another document is issued,
    // the old text no longer applies until authenticate is used for it.
    if (state.authentication.printed == 0 || state.authentication.documentCoo != state.lastDocument.coo) {
        return CallResult::failure(ExecutionCode::InvalidForState);
    }
    return stamp(change, state.authentication.lastText);
}

}  // namespace zavro::emu::station
