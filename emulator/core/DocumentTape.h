// The parts every printed document shares: the user's cliché and title on top, counters and time below.
#pragma once

#include <string_view>

#include "Change.h"

namespace zavro::emu {

void printDocumentHeader(Change& change, std::string_view title);
void printDocumentFooter(Change& change);

}  // namespace zavro::emu
