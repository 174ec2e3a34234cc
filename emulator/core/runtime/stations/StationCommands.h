// The printer's own mechanisms: drawer, paper feed and cut, and the authentication of a document.
#pragma once

#include <string>

#include "model/CallResult.h"
#include "runtime/device/Change.h"

namespace zavro::emu::station {

inline constexpr int kMaxFeedLines = 99;

CallResult openDrawer(Change& change);
CallResult feedPaper(Change& change, int lines);
CallResult cutPaper(Change& change);
// Stamps the document issued last; at most kMaxAuthentications per document, reprints included.
CallResult authenticate(Change& change, const std::string& text);
CallResult reauthenticate(Change& change);

}  // namespace zavro::emu::station
