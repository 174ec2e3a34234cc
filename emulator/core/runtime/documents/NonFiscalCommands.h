// The non-fiscal receipt: amounts on non-fiscal totalizers, adjustments, payments, close and cancel.
#pragma once

#include <cstdint>
#include <string>

#include "model/CallResult.h"
#include "runtime/device/Change.h"
#include "runtime/documents/ReceiptCommands.h"

namespace zavro::emu::nonfiscal {

// What the non-fiscal receipt does its own way; the steps it shares with the fiscal one are the
// document engine's (DocumentEngine.h), run under kNonFiscalReceiptRules.
CallResult open(Change& change, const Consumer& consumer);
CallResult sellItem(Change& change, int totalizer, std::int64_t cents);
// Cancels the open receipt, or else the one closed last (once, as a new document).
CallResult cancel(Change& change);
CallResult close(Change& change);

}  // namespace zavro::emu::nonfiscal
