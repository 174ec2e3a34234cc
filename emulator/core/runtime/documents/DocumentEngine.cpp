/*
 * Carries a receipt, fiscal or non-fiscal, from its opening to full payment, with a DocumentRules
 * row supplying the slot, the limits and many of the failure codes. A command asks a guard for the
 * open receipt, makes its remaining checks, and only then changes the receipt and prints. The
 * phase moves forward only: subtotal() takes Selling to Totalled, and pay() goes on to Paying or
 * Paid. Item steps need Selling and the subtotal's adjustment needs Totalled, so the amount due
 * stands still once a payment is in. start() checks nothing itself, so checkCanOpen() must come
 * first.
 */
#include "runtime/documents/DocumentEngine.h"

#include <algorithm>
#include <utility>

#include "model/DecimalText.h"
#include "model/TotalKeys.h"
#include "runtime/paper/TapeLayout.h"
#include "runtime/reports/LegalWidths.h"

namespace zavro::emu::document {

namespace {

constexpr std::int64_t kWholePercent = 10'000;  // 100 % in hundredths of a percent

// After the subtotal the failure depends on the kind of receipt; once a payment is in, both kinds
// answer AfterPayments.
CallResult requireSelling(const Receipt& receipt, const DocumentRules& rules) {
    switch (receipt.phase) {
        case ReceiptPhase::Selling:
            return CallResult::success();
        case ReceiptPhase::Totalled:
            return fail(rules.onlyWhileSelling);
        case ReceiptPhase::Paying:
        case ReceiptPhase::Paid:
            break;
    }
    return fail(ExecutionCode::AfterPayments);
}

// The counterpart of requireSelling(): here Selling is too early and Paying or Paid too late. The
// two share one signature so that inPhase() can take either.
CallResult requireTotalled(const Receipt& receipt, const DocumentRules& rules) {
    switch (receipt.phase) {
        case ReceiptPhase::Totalled:
            return CallResult::success();
        case ReceiptPhase::Selling:
            return fail(rules.onlyAfterSubtotal);
        case ReceiptPhase::Paying:
        case ReceiptPhase::Paid:
            break;
    }
    return fail(ExecutionCode::AfterPayments);
}

// The document if it passes `phase`, else the phase's failure.
Found inPhase(Found found, const DocumentRules& rules,
              CallResult (*phase)(const Receipt&, const DocumentRules&)) {
    // A failure from the lookup passes through unchanged, so a missing or different document is
    // reported ahead of a wrong phase.
    if (!found) {
        return found;
    }
    if (auto allowed = phase(*found, rules); !allowed.ok()) {
        return allowed;
    }
    return found;
}

Found findTotalled(DeviceState& state, const DocumentRules& rules, ExecutionCode whenNone) {
    return inPhase(find(state, rules, whenNone), rules, requireTotalled);
}

// The amount of an adjustment on a base, or the code that refuses it.
CallResult adjustmentAmount(const DocumentRules& rules, const AdjustmentRequest& request, std::int64_t base,
                            std::int64_t& cents) {
    if (request.value <= 0) {
        return fail(rules.nullAdjustment);
    }
    // Exactly 100 % gets past this test; on a positive base it is refused further down, because
    // the discount then equals the base.
    if (rules.capsPercentDiscount && request.percentage && request.discount &&
        request.value > kWholePercent) {
        return fail(rules.adjustmentRefused);
    }
    // A percentage comes in hundredths, a fixed amount in cents. 10 % of 2500 cents is 2500 * 1000
    // / 10000 = 250. Integer division drops the fraction, so 0.01 % of 50 cents gives 0 and is
    // refused as null just below.
    cents = request.percentage ? base * request.value / kWholePercent : request.value;
    if (cents <= 0) {
        return fail(rules.nullAdjustment);
    }
    // A discount must leave something of the base: on 2500 cents, 2499 passes and 2500 does not. A
    // surcharge may exceed the base and is held here only by the field.
    if ((request.discount && cents >= base) || cents > rules.maxAmountCents) {
        return fail(rules.adjustmentRefused);
    }
    return CallResult::success();
}

// A surcharge enters the gross sales and the GT when a fiscal receipt closes.
CallResult checkSurchargeRoom(const DeviceState& state, const DocumentRules& rules, const Receipt& receipt,
                              const AdjustmentRequest& request, std::int64_t cents) {
    if (!rules.movesFiscalFigures) {
        return CallResult::success();
    }
    // A discount adds nothing to the gross, so it counts as 0; the surcharges already on the
    // receipt are still checked.
    return checkGrossRoom(state, receipt, request.discount ? 0 : cents);
}

// A payment, and the change it leaves, must fit the fields they end up in.
CallResult checkPaymentRoom(const DeviceState& state, const DocumentRules& rules, const Receipt& receipt,
                            std::int64_t cents) {
    // Without a maxPaymentCents there is no ceiling here, and an oversized payment is left to the
    // ValueTooLarge test below.
    if (cents <= 0 || (rules.maxPaymentCents && cents > *rules.maxPaymentCents)) {
        return fail(ExecutionCode::InvalidPaidValue);
    }
    // The change of either kind of receipt enters the day's change at its close.
    const std::int64_t paid = receipt.paidCents();
    // With 1000 due and 600 paid, 500 more leaves 600 + 500 - 1000 = 100 as change. A payment that
    // still falls short counts as 0, not as negative change.
    const std::int64_t changeAfter = std::max<std::int64_t>(0, paid + cents - receipt.totalCents());
    if (cents > kMaxDayTotalCents - paid || changeAfter > kMaxDayTotalCents - state.day.totals.changeCents) {
        return fail(ExecutionCode::ValueTooLarge);
    }
    return CallResult::success();
}

std::string adjustmentLabel(bool discount) {
    return discount ? "desconto" : "acrescimo";
}

}  // namespace

// An open document is reported ahead of a closed day when both hold.
CallResult checkCanOpen(const DeviceState& state) {
    if (state.document != OpenDocument::None) {
        return fail(ExecutionCode::InvalidForDocument);
    }
    return state.day.open ? CallResult::success() : fail(ExecutionCode::DayClosed);
}

Receipt& start(Change& change, const DocumentRules& rules, const Consumer& consumer) {
    // Raised first, because the receipt copies the counter below as its own number.
    change.addToCounter(&Counters::coo);
    DeviceState& state = change.write(RowGroup::Device | RowGroup::Documents);
    Receipt receipt;
    receipt.coo = state.counters.coo;
    receipt.consumerId = consumer.id;
    receipt.consumerName = consumer.name;
    receipt.consumerAddress = consumer.address;
    // The document and its slot are set together: find() wants both before it hands the receipt
    // out.
    state.document = rules.document;
    return (state.*rules.slot).emplace(std::move(receipt));
}

Found find(DeviceState& state, const DocumentRules& rules, ExecutionCode whenNone) {
    std::optional<Receipt>& slot = state.*rules.slot;
    if (state.document == rules.document && slot) {
        return *slot;
    }
    return fail(state.document != OpenDocument::None ? ExecutionCode::InvalidForDocument : whenNone);
}

Found findSelling(DeviceState& state, const DocumentRules& rules, ExecutionCode whenNone) {
    return inPhase(find(state, rules, whenNone), rules, requireSelling);
}

Found findForItemCancel(DeviceState& state, const DocumentRules& rules) {
    Found found = find(state, rules, ExecutionCode::NoItemToCancel);
    if (found && found->items.empty()) {
        return fail(ExecutionCode::NoItemToCancel);
    }
    return inPhase(found, rules, requireSelling);
}

// Tells two ways of being too early apart: in Paying the payments fall short of the total, while
// in Selling and Totalled there are none yet.
Found findPaid(DeviceState& state, const DocumentRules& rules) {
    Found found = find(state, rules);
    if (!found) {
        return found;
    }
    if (found->phase == ReceiptPhase::Paying) {
        return fail(ExecutionCode::PaymentIncomplete);
    }
    return found->phase == ReceiptPhase::Paid ? found : Found(fail(ExecutionCode::BeforePayments));
}

// Part payments do not stand in the way of a cancellation; only Paid does.
Found findCancellable(DeviceState& state, const DocumentRules& rules) {
    Found found = find(state, rules);
    if (found && found->phase == ReceiptPhase::Paid) {
        return fail(ExecutionCode::PaymentFinished);
    }
    return found;
}

// Numbers start at 1 and follow the position in the list, so number 3 is index 2. The range is
// tested first because the second test indexes with it.
CallResult checkItemNumber(const Receipt& receipt, const DocumentRules& rules, int number) {
    if (number < 1 || static_cast<std::size_t>(number) > receipt.items.size()) {
        return fail(ExecutionCode::InvalidItemNumber);
    }
    if (receipt.items[static_cast<std::size_t>(number) - 1].fullyCancelled()) {
        return fail(rules.itemAlreadyCancelled);
    }
    return CallResult::success();
}

// With surcharges of 50 cents on the receipt and a new amount of 30, the room is checked for 80.
CallResult checkGrossRoom(const DeviceState& state, const Receipt& receipt, std::int64_t cents) {
    return grossFits(state.day.totals, state.counters.grandTotalCents, receipt.surchargeCents() + cents)
               ? CallResult::success()
               : fail(ExecutionCode::ValueTooLarge);
}

void printAmountLine(Change& change, const std::string& label, std::int64_t cents) {
    change.print(leftRight(label, formatMoney(cents)));
}

// The remainder is taken before the cancelled fields are overwritten: of 1000 gross with 300
// cancelled, 700 is left and printed as -700. The item is marked and not removed, which keeps the
// numbers of the others valid. Callers rule out an item that is already fully cancelled.
void cancelWholeItem(Change& change, const DocumentRules& rules, ReceiptItem& item) {
    const std::int64_t remaining = item.grossCents - item.cancelledCents;
    if (rules.movesFiscalFigures) {
        change.addToTotal(total::kCancelled, remaining);
    }
    item.cancelledQuantityMilli = item.quantityMilli;
    item.cancelledCents = item.grossCents;
    item.adjustment = {};
    printAmountLine(change, "cancelamento item " + zeroPadded(item.number, 3), -remaining);
}

CallResult subtotal(Change& change, const DocumentRules& rules, std::int64_t& totalCents) {
    Found receipt = find(change.write(RowGroup::Documents), rules);
    if (!receipt) {
        return receipt.failure();
    }
    if (receipt->items.empty()) {
        return fail(ExecutionCode::BeforeItems);
    }
    // Cancelling all the items leads here, for instance. The phase is still Selling then, so
    // further items can be registered.
    if (receipt->totalCents() <= 0) {
        return fail(ExecutionCode::NullTotal);
    }
    // Only the first call moves the phase and prints. Later calls, even during payment, just give
    // the amount again.
    if (receipt->phase == ReceiptPhase::Selling) {
        receipt->phase = ReceiptPhase::Totalled;
        printAmountLine(change, "SUBTOTAL R$", receipt->totalCents());
    }
    totalCents = receipt->totalCents();
    return CallResult::success();
}

constexpr int kAdjustmentValueArgument = 1;  // of Desconto_Acrescimo_Item

// Works on the last item only, and on one adjustment at a time: the present one has to be
// cancelled before another is accepted.
CallResult adjustItem(Change& change, const DocumentRules& rules, const AdjustmentRequest& request) {
    Found receipt = find(change.write(RowGroup::Documents), rules);
    if (!receipt) {
        return receipt.failure();
    }
    if (receipt->items.empty()) {
        return fail(ExecutionCode::BeforeItems);
    }
    if (auto phase = requireSelling(*receipt, rules); !phase.ok()) {
        return phase;
    }
    ReceiptItem& item = *receipt->changeLastItem();
    if (item.fullyCancelled()) {
        return fail(ExecutionCode::InvalidForItem);
    }
    if (item.adjustment.present()) {
        return fail(rules.adjustmentDone);
    }
    std::int64_t cents = 0;
    // The base is what earlier cancellations left of the item: 1000 gross less 300 cancelled makes
    // 10 % come to 70.
    if (auto amount = adjustmentAmount(rules, request, item.grossCents - item.cancelledCents, cents);
        !amount.ok()) {
        return amount;
    }
    // Tested on the computed cents, so a percentage whose result does not fit is also reported
    // against the value argument.
    if (rules.movesFiscalFigures && !legal::itemAdjustmentFits(cents)) {
        return CallResult::badField(kAdjustmentValueArgument, rules.adjustmentRefused);
    }
    if (auto room = checkSurchargeRoom(change.state, rules, *receipt, request, cents); !room.ok()) {
        return room;
    }
    // The cents are stored as computed here, next to the percentage, which is 0 for a fixed
    // amount.
    item.adjustment = {request.discount, cents, request.percentage ? request.value : 0};
    printAmountLine(change, adjustmentLabel(request.discount) + " item " + zeroPadded(item.number, 3),
                    item.adjustment.signedCents());
    return CallResult::success();
}

CallResult adjustSubtotal(Change& change, const DocumentRules& rules, const AdjustmentRequest& request) {
    Found receipt = findTotalled(change.write(RowGroup::Documents), rules, ExecutionCode::InvalidForState);
    if (!receipt) {
        return receipt.failure();
    }
    if (receipt->subtotalAdjustment.present()) {
        return fail(rules.adjustmentDone);
    }
    std::int64_t cents = 0;
    // The base is the net of the items, after their own adjustments and cancellations.
    if (auto amount = adjustmentAmount(rules, request, receipt->itemsNetCents(), cents); !amount.ok()) {
        return amount;
    }
    if (auto room = checkSurchargeRoom(change.state, rules, *receipt, request, cents); !room.ok()) {
        return room;
    }
    receipt->subtotalAdjustment = {request.discount, cents, request.percentage ? request.value : 0};
    printAmountLine(change, adjustmentLabel(request.discount) + " subtotal",
                    receipt->subtotalAdjustment.signedCents());
    // The amount due has changed since subtotal() printed it, so the line is repeated.
    printAmountLine(change, "SUBTOTAL R$", receipt->totalCents());
    return CallResult::success();
}

CallResult pay(Change& change, const DocumentRules& rules, int methodIndex, std::int64_t cents,
               const std::string& description) {
    Found receipt = find(change.write(RowGroup::Documents), rules);
    if (!receipt) {
        return receipt.failure();
    }
    if (receipt->phase == ReceiptPhase::Selling) {
        return fail(rules.onlyAfterSubtotal);
    }
    if (receipt->phase == ReceiptPhase::Paid) {
        return fail(ExecutionCode::PaymentFinished);
    }
    // The count is taken before adding: with a limit of 20, the twentieth payment is accepted and
    // the next one refused.
    if (receipt->payments.size() >= rules.maxPayments) {
        return fail(ExecutionCode::TooManyPayments);
    }
    const PaymentMethod* method = change.state.settings.findPaymentMethod(methodIndex);
    if (method == nullptr) {
        return fail(rules.paymentMethodNotFound);
    }
    if (auto room = checkPaymentRoom(change.state, rules, *receipt, cents); !room.ok()) {
        return room;
    }
    // Has to run before addPayment(), since the empty list is what marks the first payment.
    if (rules.printsTotalAbovePayments && receipt->payments.empty()) {
        printAmountLine(change, "TOTAL R$", receipt->totalCents());
    }
    receipt->addPayment({method->description, description, cents});
    // With 1000 due, a payment of 600 gives Paying and another of 400 gives Paid. Paying more than
    // is due also gives Paid, and the excess is the change.
    receipt->phase =
        receipt->paidCents() >= receipt->totalCents() ? ReceiptPhase::Paid : ReceiptPhase::Paying;
    printAmountLine(change, method->description, cents);
    if (!description.empty()) {
        change.print(fitColumns(description));
    }
    // Matches the lines just printed: one for the amount and a second only when there is a
    // description.
    change.addToTotal(total::kLinesPayments, description.empty() ? 1 : 2);
    return CallResult::success();
}

CallResult cancelItem(Change& change, const DocumentRules& rules, int number) {
    Found receipt = findForItemCancel(change.write(RowGroup::Documents), rules);
    if (!receipt) {
        return receipt.failure();
    }
    if (auto valid = checkItemNumber(*receipt, rules, number); !valid.ok()) {
        return valid;
    }
    cancelWholeItem(change, rules, receipt->changeItem(static_cast<std::size_t>(number) - 1));
    return CallResult::success();
}

CallResult cancelLastItem(Change& change, const DocumentRules& rules) {
    Found receipt = findForItemCancel(change.write(RowGroup::Documents), rules);
    if (!receipt) {
        return receipt.failure();
    }
    ReceiptItem& last = *receipt->changeLastItem();
    // The last item registered counts even if cancelled: with item 3 cancelled, the call fails and
    // does not fall back to item 2.
    if (last.fullyCancelled()) {
        return fail(rules.lastItemAlreadyCancelled);
    }
    cancelWholeItem(change, rules, last);
    return CallResult::success();
}

// One code covers no open document, no item, no adjustment and an adjustment of the other kind.
// Asking for a surcharge on an item that has a discount therefore fails and leaves the discount in
// place.
CallResult cancelItemAdjustment(Change& change, const DocumentRules& rules, bool discount) {
    const ExecutionCode none = discount ? rules.noDiscountToCancel : rules.noSurchargeToCancel;
    Found receipt = findSelling(change.write(RowGroup::Documents), rules, none);
    if (!receipt) {
        return receipt.failure();
    }
    ReceiptItem* item = receipt->changeLastItem();
    if (item == nullptr || !item->adjustment.present() || item->adjustment.discount != discount) {
        return fail(none);
    }
    // Printed while the adjustment still holds its amount, with the sign turned round to offset
    // the line adjustItem() printed.
    printAmountLine(change,
                    "cancelamento " + adjustmentLabel(discount) + " item " + zeroPadded(item->number, 3),
                    -item->adjustment.signedCents());
    item->adjustment = {};
    return CallResult::success();
}

CallResult cancelSubtotalAdjustment(Change& change, const DocumentRules& rules, bool discount) {
    const ExecutionCode none = discount ? rules.noDiscountToCancel : rules.noSurchargeToCancel;
    Found receipt = findTotalled(change.write(RowGroup::Documents), rules, none);
    if (!receipt) {
        return receipt.failure();
    }
    // A reference into the receipt, so its amount must be printed before the adjustment is
    // cleared.
    const Adjustment& adjustment = receipt->subtotalAdjustment;
    if (!adjustment.present() || adjustment.discount != discount) {
        return fail(none);
    }
    printAmountLine(change, "cancelamento " + adjustmentLabel(discount) + " subtotal",
                    -adjustment.signedCents());
    receipt->subtotalAdjustment = {};
    return CallResult::success();
}

}  // namespace zavro::emu::document
