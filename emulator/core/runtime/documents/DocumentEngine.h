// The steps the fiscal and the non-fiscal receipt share, run under the rules of each kind.
#pragma once

#include <cstdint>
#include <string>

#include "model/CallResult.h"
#include "runtime/device/Change.h"
#include "runtime/documents/DocumentRules.h"
#include "runtime/documents/FoundDocument.h"
#include "runtime/documents/ReceiptCommands.h"

namespace zavro::emu::document {

// Another open document takes precedence over `whenNone`.
Found find(DeviceState& state, const DocumentRules& rules,
           ExecutionCode whenNone = ExecutionCode::InvalidForState);
// Open and still taking items.
Found findSelling(DeviceState& state, const DocumentRules& rules,
                  ExecutionCode whenNone = ExecutionCode::InvalidForState);
// Open, with items, still taking them: "no item" wins over the phase.
Found findForItemCancel(DeviceState& state, const DocumentRules& rules);
// Open and fully paid, ready to close.
Found findPaid(DeviceState& state, const DocumentRules& rules);
// Open and not yet fully paid, so it may still be cancelled.
Found findCancellable(DeviceState& state, const DocumentRules& rules);

// A new document needs the day open and no other document open.
CallResult checkCanOpen(const DeviceState& state);
// Takes the next COO and puts a new document of this kind, for this consumer, in its slot.
Receipt& start(Change& change, const DocumentRules& rules, const Consumer& consumer);

CallResult checkItemNumber(const Receipt& receipt, const DocumentRules& rules, int number);
// Refuses what would push the gross sales or the GT past their fields, counting the surcharges
// the receipt will add when it closes.
CallResult checkGrossRoom(const DeviceState& state, const Receipt& receipt, std::int64_t cents);

void printAmountLine(Change& change, const std::string& label, std::int64_t cents);
// Cancels what is left of an item; its adjustment goes with it.
void cancelWholeItem(Change& change, const DocumentRules& rules, ReceiptItem& item);

// Ends the item phase, as the printer's subtotal key does, and gives the amount due.
CallResult subtotal(Change& change, const DocumentRules& rules, std::int64_t& totalCents);
CallResult adjustItem(Change& change, const DocumentRules& rules, const AdjustmentRequest& request);
CallResult adjustSubtotal(Change& change, const DocumentRules& rules, const AdjustmentRequest& request);
CallResult pay(Change& change, const DocumentRules& rules, int methodIndex, std::int64_t cents,
               const std::string& description);
CallResult cancelItem(Change& change, const DocumentRules& rules, int number);
CallResult cancelLastItem(Change& change, const DocumentRules& rules);
CallResult cancelItemAdjustment(Change& change, const DocumentRules& rules, bool discount);
CallResult cancelSubtotalAdjustment(Change& change, const DocumentRules& rules, bool discount);

}  // namespace zavro::emu::document
