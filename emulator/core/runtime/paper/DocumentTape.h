// The parts every printed document shares: the user's cliché and title on top, counters and time below.
#pragma once

#include <string>
#include <string_view>

#include "runtime/device/Change.h"

namespace zavro::emu {

void printDocumentHeader(Change& change, std::string_view title);
void printDocumentFooter(Change& change);
// What ends every document and every piece of its own: a `=` rule and the blank lines between
// documents.
void printDocumentEnd(Change& change);
// A tax rate as the tape shows it: "Ta 18,00%", or the id alone for a rate without a percentage.
std::string taxRateLabel(const TaxRate& rate);

}  // namespace zavro::emu
