// The non-fiscal receipt: amounts on non-fiscal totalizers, adjustments, payments, close and cancel.
#pragma once

#include <cstdint>
#include <string>

#include "CallResult.h"
#include "Change.h"
#include "ReceiptCommands.h"

namespace zavro::emu::nonfiscal {

CallResult open(Change& change, const Consumer& consumer);
CallResult sellItem(Change& change, int totalizer, std::int64_t cents);
CallResult subtotal(Change& change, std::int64_t& totalCents);
CallResult adjustItem(Change& change, const AdjustmentRequest& request);
CallResult adjustSubtotal(Change& change, const AdjustmentRequest& request);
CallResult pay(Change& change, int methodIndex, std::int64_t cents, const std::string& description);
CallResult cancelItem(Change& change, int number);
CallResult cancelLastItem(Change& change);
CallResult cancelItemAdjustment(Change& change, bool discount);
CallResult cancelSubtotalAdjustment(Change& change, bool discount);
// Cancels the open receipt, or else the one closed last (once, as a new document).
CallResult cancel(Change& change);
CallResult close(Change& change);

}  // namespace zavro::emu::nonfiscal
