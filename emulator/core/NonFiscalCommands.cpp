/*
 * Takes a non-fiscal receipt from opening to closing inside the device state carried by Change:
 * amounts are registered on totalizers, subtotalled, paid and closed, with adjustments and
 * cancellations in between. The receipt's phase (Selling, Totalled, Paying, Paid) decides which
 * commands are accepted. Checks come before changes, so a refused call returns its ExecutionCode
 * and leaves the state as it was. Amounts reach the day's totalizers at close and not earlier. The
 * closed receipt is then kept, so that a later cancel can take the same amounts out again.
 */
#include "NonFiscalCommands.h"

#include <map>

#include "DecimalText.h"
#include "DocumentTape.h"
#include "TapeLayout.h"

namespace zavro::emu::nonfiscal {

namespace {

// Item numbers are printed with three digits, and 999 is the last one that fits.
constexpr std::size_t kMaxItems = 999;
constexpr std::size_t kMaxPayments = 20;
// In reais this is 99.999.999,99, the ceiling for one item, adjustment or payment.
constexpr std::int64_t kMaxAmountCents = 9'999'999'999;
// Percentages arrive in hundredths of a percent, so 10'000 stands for 100 %.
constexpr std::int64_t kWholePercent = 10'000;

CallResult fail(ExecutionCode code) {
    return CallResult::failure(code);
}

// Non-fiscal items keep their totalizer's index in the code field.
int totalizerOf(const ReceiptItem& item) {
    // sellItem writes the index as decimal text; text that does not parse falls back to totalizer
    // 0.
    return parseWholeNumber(item.code, 3).value_or(0);
}

// Both the document kind and the stored receipt must agree before a pointer is handed out. The
// pointer aims into the state, so it dies when nonFiscal is reset. With another document open the
// answer is InvalidForDocument; whenNone is used when nothing is open.
CallResult findReceipt(DeviceState& state, Receipt*& receipt, ExecutionCode whenNone) {
    receipt = nullptr;
    if (state.document == OpenDocument::NonFiscalReceipt && state.nonFiscal) {
        receipt = &*state.nonFiscal;
        return CallResult::success();
    }
    return fail(state.document != OpenDocument::None ? ExecutionCode::InvalidForDocument : whenNone);
}

// Guards the commands that touch items. Once a subtotal has been taken the items are frozen, and
// the code tells the caller whether payments have begun as well.
CallResult requireSelling(const Receipt& receipt) {
    if (receipt.phase == ReceiptPhase::Selling) {
        return CallResult::success();
    }
    return fail(receipt.phase == ReceiptPhase::Totalled ? ExecutionCode::OnlyWhileRegistering
                                                        : ExecutionCode::AfterPayments);
}

// Guards the subtotal adjustments, which fit between the subtotal and the first payment; the code
// tells too early from too late.
CallResult requireTotalled(const Receipt& receipt) {
    if (receipt.phase == ReceiptPhase::Totalled) {
        return CallResult::success();
    }
    return fail(receipt.phase == ReceiptPhase::Selling ? ExecutionCode::NonFiscalOnlyAfterSubtotal
                                                       : ExecutionCode::AfterPayments);
}

// Turns a request into a positive amount in cents, or refuses it. A percentage is cut down to
// whole cents: 10 % arrives as 1000, and on a base of 1999 it gives 1999 * 1000 / 10000 = 199.
CallResult adjustmentAmount(const AdjustmentRequest& request, std::int64_t base, std::int64_t& cents) {
    if (request.value <= 0) {
        return fail(ExecutionCode::NullValue);
    }
    cents = request.percentage ? base * request.value / kWholePercent : request.value;
    // A small percentage can vanish in the division: 1 % of 50 cents is 50 * 100 / 10000 = 0.
    if (cents <= 0) {
        return fail(ExecutionCode::NullValue);
    }
    // A discount must stay below its base, so what it applies to keeps a value of at least one
    // cent.
    if ((request.discount && cents >= base) || cents > kMaxAmountCents) {
        return fail(ExecutionCode::InvalidNonFiscalAdjustment);
    }
    return CallResult::success();
}

void printAmount(Change& change, const std::string& label, std::int64_t cents) {
    change.print(leftRight(label, formatMoney(cents)));
}

std::string label(bool discount) {
    return discount ? "desconto" : "acrescimo";
}

// An absent or empty receipt is reported as having no item to cancel, and that answer comes before
// the one about the phase.
CallResult receiptForItemCancel(Change& change, Receipt*& receipt) {
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::NoItemToCancel); !found.ok()) {
        return found;
    }
    if (receipt->items.empty()) {
        return fail(ExecutionCode::NoItemToCancel);
    }
    return requireSelling(*receipt);
}

// The item stays in the list with its whole quantity and value marked as cancelled, so the numbers
// of the other items do not shift. Its adjustment is dropped with it. No day total is touched,
// because the amounts are not posted until close.
CallResult cancelWholeItem(Change& change, ReceiptItem& item) {
    if (item.fullyCancelled()) {
        return fail(ExecutionCode::CannotCancelItem);
    }
    printAmount(change, "cancelamento item " + zeroPadded(item.number, 3), -item.grossCents);
    item.cancelledQuantityMilli = item.quantityMilli;
    item.cancelledCents = item.grossCents;
    item.adjustment = {};
    return CallResult::success();
}

// Reverses the receipt closed last, as a document of its own with a new COO and GNF.
CallResult cancelClosed(Change& change) {
    DeviceState& state = change.state;
    if (!state.closedNonFiscal) {
        return fail(ExecutionCode::LastNonFiscalNotFound);
    }
    const Receipt& closed = *state.closedNonFiscal;
    for (const auto& item : closed.items) {
        // Takes out exactly the item amounts that close added to each totalizer; an adjustment of
        // the subtotal was not posted there, so it is not reversed either.
        state.day.totals.byTotalizerCents[totalizerOf(item)] -= item.netCents();
    }
    ++state.counters.coo;
    ++state.counters.gnf;
    printDocumentHeader(change, "CANCELAMENTO NAO-FISCAL");
    change.print("COO do comprovante cancelado: " + zeroPadded(closed.coo, 6));
    printAmount(change, "TOTAL CANCELADO R$", closed.totalCents());
    printDocumentFooter(change);
    // The reset comes last because closed refers to this value. It also makes a second
    // cancellation fail with LastNonFiscalNotFound.
    state.closedNonFiscal.reset();
    return CallResult::success();
}

}  // namespace

// Needs an open day and no other document. Both refusals come before the counters move, so a
// failed call uses up no number.
CallResult open(Change& change, const Consumer& consumer) {
    DeviceState& state = change.state;
    if (state.document != OpenDocument::None) {
        return fail(ExecutionCode::InvalidForDocument);
    }
    if (!state.day.open) {
        return fail(ExecutionCode::DayClosed);
    }
    // The counters go up first, so the receipt stores its own COO and not that of the document
    // before it.
    ++state.counters.coo;
    ++state.counters.gnf;
    Receipt receipt;
    receipt.coo = state.counters.coo;
    receipt.consumerId = consumer.id;
    receipt.consumerName = consumer.name;
    receipt.consumerAddress = consumer.address;
    state.nonFiscal = receipt;
    state.document = OpenDocument::NonFiscalReceipt;
    printDocumentHeader(change, "COMPROVANTE NAO-FISCAL");
    // Consumer fields are optional; an empty one prints no blank line.
    for (const auto* line : {&consumer.id, &consumer.name, &consumer.address}) {
        if (!line->empty()) {
            change.print(fitColumns(*line));
        }
    }
    return CallResult::success();
}

// Registers an amount on a totalizer as one item. The totalizer must exist and must not be a
// monetary one, which is refused as a cash movement.
CallResult sellItem(Change& change, int totalizerIndex, std::int64_t cents) {
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (auto phase = requireSelling(*receipt); !phase.ok()) {
        return phase;
    }
    const NonFiscalTotalizer* totalizer = change.state.settings.findTotalizer(totalizerIndex);
    if (totalizer == nullptr) {
        return fail(ExecutionCode::NonFiscalNotRegistered);
    }
    if (totalizer->monetary) {
        return fail(ExecutionCode::NotForCashMovement);
    }
    if (receipt->items.size() >= kMaxItems) {
        return fail(ExecutionCode::NonFiscalTooManyItems);
    }
    if (cents <= 0) {
        return fail(ExecutionCode::NullValue);
    }
    if (cents > kMaxAmountCents) {
        return fail(ExecutionCode::ValueTooLarge);
    }
    ReceiptItem item;
    item.number = static_cast<int>(receipt->items.size()) + 1;
    // The index travels in the code field, where totalizerOf reads it back when the receipt is
    // closed or cancelled.
    item.code = std::to_string(totalizer->index);
    item.description = totalizer->name;
    // An amount is modelled as one unit, 1000 thousandths. The price is in thousandths too: 12,50
    // is 1250 cents and becomes 12500.
    item.quantityMilli = 1000;
    item.unitPriceMilli = cents * 10;
    item.grossCents = cents;
    receipt->items.push_back(item);
    printAmount(change,
                zeroPadded(item.number, 3) + " " + zeroPadded(totalizer->index, 2) + " " + totalizer->name,
                cents);
    return CallResult::success();
}

// Freezes the items and reports the total. A receipt whose items are all cancelled has a total of
// zero, so it is refused and stays in its selling phase.
CallResult subtotal(Change& change, std::int64_t& totalCents) {
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (receipt->items.empty()) {
        return fail(ExecutionCode::BeforeItems);
    }
    if (receipt->totalCents() <= 0) {
        return fail(ExecutionCode::NullTotal);
    }
    // Only the first call changes the phase and prints; later calls, even during payment, just
    // return the total.
    if (receipt->phase == ReceiptPhase::Selling) {
        receipt->phase = ReceiptPhase::Totalled;
        printAmount(change, "SUBTOTAL R$", receipt->totalCents());
    }
    totalCents = receipt->totalCents();
    return CallResult::success();
}

// Adjusts the item registered last and no other, once. A cancelled last item is refused instead of
// falling back to the one before it.
CallResult adjustItem(Change& change, const AdjustmentRequest& request) {
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (receipt->items.empty()) {
        return fail(ExecutionCode::BeforeItems);
    }
    if (auto phase = requireSelling(*receipt); !phase.ok()) {
        return phase;
    }
    // The check for an empty list above is what makes this dereference valid, since lastItem
    // returns null without items.
    ReceiptItem& item = *receipt->lastItem();
    if (item.fullyCancelled()) {
        return fail(ExecutionCode::InvalidForItem);
    }
    if (item.adjustment.present()) {
        return fail(ExecutionCode::NonFiscalAdjustmentDone);
    }
    std::int64_t cents = 0;
    if (auto amount = adjustmentAmount(request, item.grossCents, cents); !amount.ok()) {
        return amount;
    }
    item.adjustment = {request.discount, cents};
    printAmount(change, label(request.discount) + " item " + zeroPadded(item.number, 3),
                item.adjustment.signedCents());
    return CallResult::success();
}

// The base is the sum of the items without any subtotal adjustment. The phase stays Totalled, so
// the adjustment can still be cancelled and replaced before payment.
CallResult adjustSubtotal(Change& change, const AdjustmentRequest& request) {
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (auto phase = requireTotalled(*receipt); !phase.ok()) {
        return phase;
    }
    if (receipt->subtotalAdjustment.present()) {
        return fail(ExecutionCode::NonFiscalAdjustmentDone);
    }
    std::int64_t cents = 0;
    if (auto amount = adjustmentAmount(request, receipt->itemsNetCents(), cents); !amount.ok()) {
        return amount;
    }
    receipt->subtotalAdjustment = {request.discount, cents};
    printAmount(change, label(request.discount) + " subtotal", receipt->subtotalAdjustment.signedCents());
    printAmount(change, "SUBTOTAL R$", receipt->totalCents());
    return CallResult::success();
}

// Accepts payments until they cover the total. With 1000 due, 600 leaves the receipt in Paying;
// 500 more makes it Paid, and the extra 100 is handed back as change at close.
CallResult pay(Change& change, int methodIndex, std::int64_t cents, const std::string& description) {
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (receipt->phase == ReceiptPhase::Selling) {
        return fail(ExecutionCode::NonFiscalOnlyAfterSubtotal);
    }
    if (receipt->phase == ReceiptPhase::Paid) {
        return fail(ExecutionCode::PaymentFinished);
    }
    if (receipt->payments.size() >= kMaxPayments) {
        return fail(ExecutionCode::TooManyPayments);
    }
    const PaymentMethod* method = change.state.settings.findPaymentMethod(methodIndex);
    if (method == nullptr) {
        return fail(ExecutionCode::NonFiscalPaymentNotFound);
    }
    if (cents <= 0 || cents > kMaxAmountCents) {
        return fail(ExecutionCode::InvalidPaidValue);
    }
    receipt->payments.push_back({method->description, description, cents});
    receipt->phase =
        receipt->paidCents() >= receipt->totalCents() ? ReceiptPhase::Paid : ReceiptPhase::Paying;
    printAmount(change, method->description, cents);
    if (!description.empty()) {
        change.print(fitColumns(description));
    }
    // Counts printed lines, not payments: a description takes a second line.
    change.state.day.totals.lines.payments += description.empty() ? 1 : 2;
    return CallResult::success();
}

CallResult cancelItem(Change& change, int number) {
    Receipt* receipt = nullptr;
    if (auto found = receiptForItemCancel(change, receipt); !found.ok()) {
        return found;
    }
    if (number < 1 || static_cast<std::size_t>(number) > receipt->items.size()) {
        return fail(ExecutionCode::InvalidItemNumber);
    }
    // Item numbers start at 1 and the list at 0; the range was checked above, so the index is
    // valid.
    return cancelWholeItem(change, receipt->items[static_cast<std::size_t>(number) - 1]);
}

CallResult cancelLastItem(Change& change) {
    Receipt* receipt = nullptr;
    if (auto found = receiptForItemCancel(change, receipt); !found.ok()) {
        return found;
    }
    // Aims at the last item registered even if it is already cancelled, in which case the call is
    // refused.
    return cancelWholeItem(change, *receipt->lastItem());
}

// The caller names the kind to cancel, and a discount is not removed by a request for a surcharge.
// The same code answers for a missing receipt, a missing item and a mismatch.
CallResult cancelItemAdjustment(Change& change, bool discount) {
    const ExecutionCode none =
        discount ? ExecutionCode::NoDiscountToCancel : ExecutionCode::NoSurchargeToCancel;
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, none); !found.ok()) {
        return found;
    }
    if (auto phase = requireSelling(*receipt); !phase.ok()) {
        return phase;
    }
    ReceiptItem* item = receipt->lastItem();
    if (item == nullptr || !item->adjustment.present() || item->adjustment.discount != discount) {
        return fail(none);
    }
    // Printed before the adjustment is cleared, with the opposite sign to the line adjustItem
    // printed.
    printAmount(change, "cancelamento " + label(discount) + " item " + zeroPadded(item->number, 3),
                -item->adjustment.signedCents());
    item->adjustment = {};
    return CallResult::success();
}

// Works only between subtotal and payment, like adjustSubtotal, and leaves the phase alone so
// another adjustment may follow.
CallResult cancelSubtotalAdjustment(Change& change, bool discount) {
    const ExecutionCode none =
        discount ? ExecutionCode::NoDiscountToCancel : ExecutionCode::NoSurchargeToCancel;
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, none); !found.ok()) {
        return found;
    }
    if (auto phase = requireTotalled(*receipt); !phase.ok()) {
        return phase;
    }
    if (!receipt->subtotalAdjustment.present() || receipt->subtotalAdjustment.discount != discount) {
        return fail(none);
    }
    printAmount(change, "cancelamento " + label(discount) + " subtotal",
                -receipt->subtotalAdjustment.signedCents());
    receipt->subtotalAdjustment = {};
    return CallResult::success();
}

// With nothing open it goes for the last closed receipt; otherwise it drops the open one. An open
// receipt needs no reversal in the totalizers, because its amounts were not posted yet. Once fully
// paid it must be closed before it can be cancelled.
CallResult cancel(Change& change) {
    DeviceState& state = change.state;
    if (state.document == OpenDocument::None) {
        return cancelClosed(change);
    }
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (receipt->phase == ReceiptPhase::Paid) {
        return fail(ExecutionCode::PaymentFinished);
    }
    change.print(centred("COMPROVANTE NAO-FISCAL CANCELADO"));
    printAmount(change, "TOTAL CANCELADO R$", receipt->totalCents());
    printDocumentFooter(change);
    state.nonFiscal.reset();
    state.document = OpenDocument::None;
    return CallResult::success();
}

CallResult close(Change& change) {
    DeviceState& state = change.state;
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (receipt->phase == ReceiptPhase::Paying) {
        return fail(ExecutionCode::PaymentIncomplete);
    }
    if (receipt->phase != ReceiptPhase::Paid) {
        return fail(ExecutionCode::BeforePayments);
    }
    // The sums are built on a copy, so an overflow at a later item leaves the day's totalizers
    // unchanged. Items on the same totalizer add up in the copy and are checked together.
    std::map<int, std::int64_t> totals = state.day.totals.byTotalizerCents;
    for (const auto& item : receipt->items) {
        std::int64_t& total = totals[totalizerOf(item)];
        // Written as a subtraction so the comparison itself does not add past the limit.
        if (item.netCents() > kMaxDayTotalCents - total) {
            return fail(ExecutionCode::ValueTooLarge);  // the totalizer's field would overflow
        }
        total += item.netCents();
    }
    state.day.totals.byTotalizerCents = std::move(totals);
    printAmount(change, "TOTAL R$", receipt->totalCents());
    printAmount(change, "TROCO R$", receipt->changeCents());
    printDocumentFooter(change);
    // The receipt pointer aims into nonFiscal, so the contents are moved out before the reset
    // below.
    state.closedNonFiscal = std::move(*receipt);
    state.nonFiscal.reset();
    state.document = OpenDocument::None;
    return CallResult::success();
}

}  // namespace zavro::emu::nonfiscal
