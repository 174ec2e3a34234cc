/*
 * Takes a fiscal receipt from opening to closing and keeps the day's totals and counters in step
 * with it. The receipt's phase (Selling, Totalled, Paying, Paid) decides which commands are
 * accepted, and checks come before changes, so a refused call leaves the state as it was. Item
 * sales and item cancellations are posted to the day at once, while adjustments, change and the
 * split by tax rate wait for close. Limits on those later amounts are therefore checked early,
 * when an item, surcharge or payment is accepted. The closed receipt is kept so that cancel can
 * still reverse it.
 */
#include "ReceiptCommands.h"

#include <algorithm>

#include "DecimalText.h"
#include "DocumentTape.h"
#include "FiscalMemoryRecord.h"
#include "TapeLayout.h"

namespace zavro::emu::receipt {

namespace {

// Item numbers are printed with three digits, and 999 is the last one that fits.
constexpr std::size_t kMaxItems = 999;
constexpr std::size_t kMaxPayments = 20;
constexpr std::int64_t kMaxItemTotalCents = 9'999'999'999;  // 99.999.999,99
constexpr std::int64_t kWholePercent = 10'000;              // 100 % in hundredths of a percent

CallResult fail(ExecutionCode code) {
    return CallResult::failure(code);
}

// The receipt being issued, or the code for its absence (another document open takes precedence).
CallResult findReceipt(DeviceState& state, Receipt*& receipt, ExecutionCode whenNone) {
    receipt = nullptr;
    // Both the document kind and the stored receipt must agree. The pointer aims into the state,
    // so it is invalid once state.receipt is reset.
    if (state.document == OpenDocument::FiscalReceipt && state.receipt) {
        receipt = &*state.receipt;
        return CallResult::success();
    }
    return fail(state.document != OpenDocument::None ? ExecutionCode::InvalidForDocument : whenNone);
}

// Guards the commands that change items. After a subtotal they are refused with one code, after
// the first payment with another, so the caller can tell how far the receipt has gone.
CallResult requireSelling(const Receipt& receipt) {
    switch (receipt.phase) {
        case ReceiptPhase::Selling:
            return CallResult::success();
        case ReceiptPhase::Totalled:
            return fail(ExecutionCode::OnlyWhileSelling);
        case ReceiptPhase::Paying:
        case ReceiptPhase::Paid:
            break;
    }
    return fail(ExecutionCode::AfterPayments);
}

// Guards the subtotal adjustments, which fit between the subtotal and the first payment.
CallResult requireTotalled(const Receipt& receipt) {
    if (receipt.phase == ReceiptPhase::Selling) {
        return fail(ExecutionCode::OnlyAfterSubtotal);
    }
    return receipt.phase == ReceiptPhase::Totalled ? CallResult::success()
                                                   : fail(ExecutionCode::AfterPayments);
}

// Thousandths times thousandths gives millionths, and 10'000 of those make a cent. For 1,500 at
// 2,333 the product is 3'499'500: truncating gives 349 cents, rounding half up gives 350.
std::int64_t itemTotal(std::int64_t quantityMilli, std::int64_t priceMilli, bool truncate) {
    const std::int64_t product = quantityMilli * priceMilli;  // 10^-6 units; inputs are bounded in digits
    return truncate ? product / 10'000 : (product + 5'000) / 10'000;
}

// The amount of an adjustment on a base, or the code that refuses it.
CallResult adjustmentAmount(const AdjustmentRequest& request, std::int64_t base, std::int64_t& cents) {
    if (request.value <= 0) {
        return fail(ExecutionCode::NullAdjustment);
    }
    // Applies to discounts alone; a surcharge may exceed 100 %. A discount of exactly 100 % passes
    // here and is refused below, because it equals its base.
    if (request.percentage && request.discount && request.value > kWholePercent) {
        return fail(ExecutionCode::AdjustmentNotAllowed);
    }
    // Percentages are cut down to whole cents: 5 % arrives as 500, and on 1999 it gives 1999 * 500
    // / 10000 = 99.
    cents = request.percentage ? base * request.value / kWholePercent : request.value;
    // A small percentage of a small base can come out as zero after the division, and is refused
    // like a zero request.
    if (cents <= 0) {
        return fail(ExecutionCode::NullAdjustment);
    }
    // A discount has to leave at least one cent of its base, so an adjusted item or receipt keeps
    // a positive value.
    if ((request.discount && cents >= base) || cents > kMaxItemTotalCents) {
        return fail(ExecutionCode::AdjustmentNotAllowed);
    }
    return CallResult::success();
}

std::string adjustmentLabel(bool discount) {
    return discount ? "desconto" : "acrescimo";
}

void printAmountLine(Change& change, const std::string& label, std::int64_t cents) {
    change.print(leftRight(label, formatMoney(cents)));
}

// Cancels what is left of an item; its adjustment goes with it.
void cancelWholeItem(Change& change, ReceiptItem& item) {
    // Parts cancelled earlier are already in the day's cancellations, so only the rest is added:
    // with 1000 gross and 300 cancelled before, 700 is posted now.
    const std::int64_t remaining = item.grossCents - item.cancelledCents;
    change.state.day.totals.cancelledCents += remaining;
    item.cancelledQuantityMilli = item.quantityMilli;
    // The item stays in the list, marked as cancelled in full, so the other items keep their
    // numbers.
    item.cancelledCents = item.grossCents;
    item.adjustment = {};
    printAmountLine(change, "cancelamento item " + zeroPadded(item.number, 3), -remaining);
}

// Drops the receipt in progress. Its items are already in the day's gross sales, so they are
// balanced by cancellations; its adjustments were not posted yet and need no reversal. A fully
// paid receipt must be closed first.
CallResult cancelOpenReceipt(Change& change, Receipt& receipt) {
    if (receipt.phase == ReceiptPhase::Paid) {
        return fail(ExecutionCode::PaymentFinished);
    }
    DeviceState& state = change.state;
    for (const auto& item : receipt.items) {
        // Adds only what is not cancelled yet; an item cancelled in full contributes zero.
        state.day.totals.cancelledCents += item.grossCents - item.cancelledCents;
    }
    ++state.counters.cfc;
    change.print(centred("CUPOM FISCAL CANCELADO"));
    printAmountLine(change, "TOTAL CANCELADO R$", receipt.itemsNetCents());
    printDocumentFooter(change);
    // The receipt parameter refers to this value, so the reset comes after its last use.
    state.receipt.reset();
    state.document = OpenDocument::None;
    // From here on the receipt closed before this one can no longer be cancelled either.
    state.lastReceipt.cancellable = false;
    return CallResult::success();
}

// The receipt closed last may be cancelled while it is still the last thing printed, and only
// without a standing credit/debit voucher: that would have to be reversed first.
CallResult checkLastReceiptCancellable(const DeviceState& state) {
    const LastReceipt& last = state.lastReceipt;
    // The tax split is reversed from closedReceipt and the total from lastReceipt, so both must
    // carry the same COO.
    if (!last.cancellable || !state.closedReceipt || state.closedReceipt->coo != last.coo) {
        return fail(ExecutionCode::LastReceiptNotFound);
    }
    const Voucher& voucher = state.voucher;
    if (voucher.issued && voucher.receiptCoo == last.coo) {
        return fail(ExecutionCode::VoucherCancellationNeeded);
    }
    return last.lastPrinted ? CallResult::success() : fail(ExecutionCode::CannotCancelLastReceipt);
}

// The whole receipt goes to "cancelled" and leaves the rates; its discounts and surcharges stay
// in their totals, which never go down.
CallResult cancelLastReceipt(Change& change) {
    DeviceState& state = change.state;
    if (auto allowed = checkLastReceiptCancellable(state); !allowed.ok()) {
        return allowed;
    }
    LastReceipt& last = state.lastReceipt;
    // The cancellation is a document of its own and takes a new COO; the number of the cancelled
    // receipt is printed in its text.
    ++state.counters.coo;
    ++state.counters.cfc;
    DayTotals& totals = state.day.totals;
    // Adds the final total, since item cancellations and discounts were counted before. With 1000
    // sold, 300 cancelled and a discount of 50, the total is 650: cancellations reach 950, and
    // with the discount they balance the 1000 sold.
    totals.cancelledCents += last.totalCents;
    for (const auto& [rate, cents] : state.closedReceipt->netByTaxRate()) {
        // Mirrors what addReceiptToDay added for each rate when the receipt closed.
        totals.byTaxRateCents[rate] -= cents;
    }
    printDocumentHeader(change, "CANCELAMENTO");
    change.print("COO do cupom cancelado: " + zeroPadded(last.coo, 6));
    printAmountLine(change, "TOTAL CANCELADO R$", last.totalCents);
    printDocumentFooter(change);
    // closedReceipt stays in the state, so this flag is what stops a second cancellation.
    last.cancellable = false;
    return CallResult::success();
}

// Item numbers start at 1. The range is checked first, because the second test already indexes the
// list.
CallResult checkItemNumber(const Receipt& receipt, int number) {
    if (number < 1 || static_cast<std::size_t>(number) > receipt.items.size()) {
        return fail(ExecutionCode::InvalidItemNumber);
    }
    if (receipt.items[static_cast<std::size_t>(number) - 1].fullyCancelled()) {
        return fail(ExecutionCode::InvalidForItem);
    }
    return CallResult::success();
}

// The receipt and its phase for a cancellation of items: "no item" wins over the phase.
CallResult receiptForItemCancel(Change& change, Receipt*& receipt) {
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::NoItemToCancel); !found.ok()) {
        return found;
    }
    if (receipt->items.empty()) {
        return fail(ExecutionCode::NoItemToCancel);
    }
    return requireSelling(*receipt);
}

// What a closed receipt adds to the day: its surcharges to gross sales and the GT, its
// adjustments, its change, and its total spread over the rates.
void addReceiptToDay(DeviceState& state, const Receipt& receipt) {
    DayTotals& totals = state.day.totals;
    const std::int64_t surcharges = receipt.surchargeCents();
    // sellItem has already put the items into gross sales and the GT, so adding them here would
    // count them twice.
    totals.grossCents += surcharges;
    state.counters.grandTotalCents += surcharges;
    totals.surchargeCents += surcharges;
    totals.discountCents += receipt.discountCents();
    totals.changeCents += receipt.changeCents();
    for (const auto& [rate, cents] : receipt.netByTaxRate()) {
        totals.byTaxRateCents[rate] += cents;
    }
}

// Refuses a sale or surcharge that would push the gross sales or the GT past their fields,
// counting the surcharges that the receipt will add when it closes.
CallResult checkGrossRoom(const DeviceState& state, const Receipt& receipt, std::int64_t cents) {
    return grossFits(state.day.totals, state.counters.grandTotalCents, receipt.surchargeCents() + cents)
               ? CallResult::success()
               : fail(ExecutionCode::ValueTooLarge);
}

}  // namespace

// Needs an open day, no other document and room in the fiscal memory. These refusals come before
// the counters move, so a failed call uses up no COO or CCF.
CallResult open(Change& change, const Consumer& consumer) {
    DeviceState& state = change.state;
    if (state.document != OpenDocument::None) {
        return fail(ExecutionCode::InvalidForDocument);
    }
    if (!state.day.open) {
        return fail(ExecutionCode::DayClosed);
    }
    if (state.fiscalMemoryRecords >= kFiscalMemoryCapacity) {
        return fail(ExecutionCode::FiscalMemoryFull);
    }
    // The counters go up first, so the receipt stores its own numbers and not those of the receipt
    // before it.
    ++state.counters.coo;
    ++state.counters.ccf;
    Receipt receipt;
    receipt.coo = state.counters.coo;
    receipt.ccf = state.counters.ccf;
    receipt.consumerId = consumer.id;
    receipt.consumerName = consumer.name;
    receipt.consumerAddress = consumer.address;
    state.receipt = receipt;
    state.document = OpenDocument::FiscalReceipt;
    printDocumentHeader(change, "CUPOM FISCAL");
    if (!consumer.id.empty()) {
        change.print("CPF/CNPJ consumidor: " + consumer.id);
    }
    // Empty consumer fields print no blank line.
    for (const auto* extra : {&consumer.name, &consumer.address}) {
        if (!extra->empty()) {
            change.print(fitColumns(*extra));
        }
    }
    change.print("ITEM CODIGO DESCRICAO");
    change.print(leftRight("QTD. UN. VL.UNIT(R$) ST", "VL.ITEM(R$)"));
    change.print(separator());
    return CallResult::success();
}

// Checks the whole sale, then registers the item, posts it to the day and prints it. A closed day
// is reported ahead of a missing receipt.
CallResult sellItem(Change& change, const ItemSale& sale) {
    DeviceState& state = change.state;
    if (!state.day.open) {
        return fail(ExecutionCode::DayClosed);
    }
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (auto phase = requireSelling(*receipt); !phase.ok()) {
        return phase;
    }
    if (receipt->items.size() >= kMaxItems) {
        return fail(ExecutionCode::TooManyItems);
    }
    if (state.settings.findTaxRate(sale.taxId) == nullptr) {
        return fail(ExecutionCode::TaxRateNotFound);
    }
    if (sale.quantityMilli <= 0) {
        return fail(ExecutionCode::QuantityTooSmall);
    }
    if (sale.unitPriceMilli <= 0) {
        return fail(ExecutionCode::InvalidUnitPrice);
    }
    const std::int64_t total = itemTotal(sale.quantityMilli, sale.unitPriceMilli, sale.truncate);
    if (total > kMaxItemTotalCents) {
        return fail(ExecutionCode::ItemTotalTooHigh);
    }
    // A tiny sale can round to nothing: 0,001 at 1,000 is a product of 1000, far below the 10'000
    // that make a cent.
    if (total == 0) {
        return fail(ExecutionCode::ValueTooSmall);
    }
    // Comes before the first change, because the total goes straight into gross sales and the GT
    // below.
    if (auto room = checkGrossRoom(state, *receipt, total); !room.ok()) {
        return room;
    }
    ReceiptItem item;
    item.number = static_cast<int>(receipt->items.size()) + 1;
    item.code = sale.code;
    item.description = sale.description;
    item.unit = sale.unit;
    item.taxId = sale.taxId;
    item.quantityMilli = sale.quantityMilli;
    item.unitPriceMilli = sale.unitPriceMilli;
    item.grossCents = total;
    receipt->items.push_back(item);
    ++state.day.totals.itemsSold;
    // Counts the two lines printed below for each item.
    state.day.totals.lines.sales += 2;
    // Gross sales and the GT rise at the sale, not at close. A later cancellation does not lower
    // them; it raises the day's cancelled amount instead.
    state.day.totals.grossCents += total;
    state.counters.grandTotalCents += total;
    change.print(fitColumns(zeroPadded(item.number, 3) + " " + item.code + " " + item.description));
    // The rate is looked up again without a null test, which holds because the check above found
    // it and the settings have not changed since.
    change.print(leftRight(formatQuantity(item.quantityMilli) + " " + item.unit + " X " +
                               formatQuantity(item.unitPriceMilli) + " " +
                               taxRateLabel(*state.settings.findTaxRate(item.taxId)),
                           formatMoney(total)));
    return CallResult::success();
}

// Freezes the items and reports the total. When everything has been cancelled the total is zero;
// the call is refused and the receipt stays in its selling phase.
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
    // Only the first call changes the phase and prints; later ones, even during payment, just
    // return the total.
    if (receipt->phase == ReceiptPhase::Selling) {
        receipt->phase = ReceiptPhase::Totalled;
        printAmountLine(change, "SUBTOTAL R$", receipt->totalCents());
    }
    totalCents = receipt->totalCents();
    return CallResult::success();
}

// Adjusts the item registered last and no other, once. The day's totals are left alone until the
// receipt closes, so cancelling the adjustment has nothing to undo there.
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
    ReceiptItem& item = *receipt->lastItem();
    if (item.fullyCancelled()) {
        return fail(ExecutionCode::InvalidForItem);
    }
    if (item.adjustment.present()) {
        return fail(ExecutionCode::AdjustmentAlreadyDone);
    }
    std::int64_t cents = 0;
    // The base is what remains of the item: with 1000 gross and 300 cancelled in part, 10 % gives
    // 70.
    if (auto amount = adjustmentAmount(request, item.grossCents - item.cancelledCents, cents); !amount.ok()) {
        return amount;
    }
    // A surcharge will raise gross sales at close, so room for it is checked now; a discount does
    // not and counts as 0.
    if (auto room = checkGrossRoom(change.state, *receipt, request.discount ? 0 : cents); !room.ok()) {
        return room;
    }
    item.adjustment = {request.discount, cents};
    printAmountLine(change, adjustmentLabel(request.discount) + " item " + zeroPadded(item.number, 3),
                    item.adjustment.signedCents());
    return CallResult::success();
}

// Adjusts the whole receipt once, on the sum of its items. The phase stays Totalled, so the
// adjustment can still be cancelled and replaced before the first payment.
CallResult adjustSubtotal(Change& change, const AdjustmentRequest& request) {
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (auto phase = requireTotalled(*receipt); !phase.ok()) {
        return phase;
    }
    if (receipt->subtotalAdjustment.present()) {
        return fail(ExecutionCode::AdjustmentAlreadyDone);
    }
    std::int64_t cents = 0;
    if (auto amount = adjustmentAmount(request, receipt->itemsNetCents(), cents); !amount.ok()) {
        return amount;
    }
    if (auto room = checkGrossRoom(change.state, *receipt, request.discount ? 0 : cents); !room.ok()) {
        return room;
    }
    receipt->subtotalAdjustment = {request.discount, cents};
    printAmountLine(change, adjustmentLabel(request.discount) + " subtotal",
                    receipt->subtotalAdjustment.signedCents());
    printAmountLine(change, "SUBTOTAL R$", receipt->totalCents());
    return CallResult::success();
}

// Accepts payments until they cover the total, by any configured method. The first payment closes
// the door on adjustments, and the one that reaches the total on further payments.
CallResult pay(Change& change, int methodIndex, std::int64_t cents, const std::string& description) {
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (receipt->phase == ReceiptPhase::Selling) {
        return fail(ExecutionCode::OnlyAfterSubtotal);
    }
    if (receipt->phase == ReceiptPhase::Paid) {
        return fail(ExecutionCode::PaymentFinished);
    }
    if (receipt->payments.size() >= kMaxPayments) {
        return fail(ExecutionCode::TooManyPayments);
    }
    const PaymentMethod* method = change.state.settings.findPaymentMethod(methodIndex);
    if (method == nullptr) {
        return fail(ExecutionCode::PaymentMethodNotFound);
    }
    if (cents <= 0) {
        return fail(ExecutionCode::InvalidPaidValue);
    }
    const std::int64_t paid = receipt->paidCents();
    // Change the receipt would give after this payment: with 1000 due, 600 paid and 500 more, it
    // is 100. It is tested here against the day's change total because addReceiptToDay adds it
    // without a check.
    const std::int64_t changeAfter = std::max<std::int64_t>(0, paid + cents - receipt->totalCents());
    if (cents > kMaxDayTotalCents - paid ||
        changeAfter > kMaxDayTotalCents - change.state.day.totals.changeCents) {
        return fail(ExecutionCode::ValueTooLarge);
    }
    if (receipt->payments.empty()) {
        // The first payment fixes the total: it is printed once, above the payments.
        printAmountLine(change, "TOTAL R$", receipt->totalCents());
    }
    receipt->payments.push_back({method->description, description, cents});
    // Evaluated after the payment is stored, so paidCents includes it. Paying means a part is
    // still due, Paid that the total is reached or passed.
    receipt->phase =
        receipt->paidCents() >= receipt->totalCents() ? ReceiptPhase::Paid : ReceiptPhase::Paying;
    printAmountLine(change, method->description, cents);
    if (!description.empty()) {
        change.print(fitColumns(description));
    }
    // Counts printed lines, not payments: a description takes a second line.
    change.state.day.totals.lines.payments += description.empty() ? 1 : 2;
    return CallResult::success();
}

// An open fiscal receipt comes first; another kind of open document refuses the call. Only with
// nothing open is the last closed receipt considered.
CallResult cancel(Change& change) {
    DeviceState& state = change.state;
    if (state.document == OpenDocument::FiscalReceipt && state.receipt) {
        return cancelOpenReceipt(change, *state.receipt);
    }
    if (state.document != OpenDocument::None) {
        return fail(ExecutionCode::InvalidForDocument);
    }
    return cancelLastReceipt(change);
}

CallResult cancelItem(Change& change, int number) {
    Receipt* receipt = nullptr;
    if (auto found = receiptForItemCancel(change, receipt); !found.ok()) {
        return found;
    }
    if (auto valid = checkItemNumber(*receipt, number); !valid.ok()) {
        return valid;
    }
    cancelWholeItem(change, receipt->items[static_cast<std::size_t>(number) - 1]);
    return CallResult::success();
}

// Aims at the last item registered. If that one is already cancelled the call reports no item, and
// does not step back to an earlier one.
CallResult cancelLastItem(Change& change) {
    Receipt* receipt = nullptr;
    if (auto found = receiptForItemCancel(change, receipt); !found.ok()) {
        return found;
    }
    ReceiptItem& last = *receipt->lastItem();
    if (last.fullyCancelled()) {
        return fail(ExecutionCode::NoItemToCancel);
    }
    cancelWholeItem(change, last);
    return CallResult::success();
}

// Cancels some of an item's quantity and leaves the rest for sale. Repeated calls add up, and each
// is measured against what earlier ones left.
CallResult cancelPartOfItem(Change& change, int number, std::int64_t quantityMilli) {
    Receipt* receipt = nullptr;
    if (auto found = receiptForItemCancel(change, receipt); !found.ok()) {
        return found;
    }
    if (auto valid = checkItemNumber(*receipt, number); !valid.ok()) {
        return valid;
    }
    ReceiptItem& item = receipt->items[static_cast<std::size_t>(number) - 1];
    // An adjustment was worked out on the item's amount, so it has to be cancelled before that
    // amount may shrink.
    if (item.adjustment.present()) {
        return fail(ExecutionCode::ItemHasAdjustment);
    }
    const std::int64_t remaining = item.quantityMilli - item.cancelledQuantityMilli;
    if (quantityMilli <= 0) {
        return fail(ExecutionCode::QuantityTooSmall);
    }
    if (quantityMilli > remaining) {
        return fail(ExecutionCode::QuantityTooLarge);
    }
    // The last part takes the leftover cents. Three units at 0,333 rounded cost 100 cents;
    // cancelling one at a time removes 33, 33 and then the remaining 34.
    if (quantityMilli == remaining) {
        cancelWholeItem(change, item);
        return CallResult::success();
    }
    // Truncated whatever the sale used, so the parts together cannot exceed the item's gross
    // amount.
    const std::int64_t cents = itemTotal(quantityMilli, item.unitPriceMilli, true);
    item.cancelledQuantityMilli += quantityMilli;
    item.cancelledCents += cents;
    change.state.day.totals.cancelledCents += cents;
    printAmountLine(
        change,
        "cancelamento parcial item " + zeroPadded(item.number, 3) + " " + formatQuantity(quantityMilli),
        -cents);
    return CallResult::success();
}

// Removes the last item's adjustment while items are still open to change. The kind must match the
// request: asking for a surcharge does not remove a discount.
CallResult cancelItemAdjustment(Change& change, bool discount) {
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::NoAdjustmentToCancel); !found.ok()) {
        return found;
    }
    if (auto phase = requireSelling(*receipt); !phase.ok()) {
        return phase;
    }
    ReceiptItem* item = receipt->lastItem();
    if (item == nullptr || !item->adjustment.present() || item->adjustment.discount != discount) {
        return fail(ExecutionCode::NoAdjustmentToCancel);
    }
    // Printed before the adjustment is cleared, with the opposite sign to the line adjustItem
    // printed.
    printAmountLine(change,
                    "cancelamento " + adjustmentLabel(discount) + " item " + zeroPadded(item->number, 3),
                    -item->adjustment.signedCents());
    item->adjustment = {};
    return CallResult::success();
}

// Allowed between subtotal and first payment. The phase is kept, so another subtotal adjustment
// may follow.
CallResult cancelSubtotalAdjustment(Change& change, bool discount) {
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::NoAdjustmentToCancel); !found.ok()) {
        return found;
    }
    if (auto phase = requireTotalled(*receipt); !phase.ok()) {
        return phase;
    }
    if (!receipt->subtotalAdjustment.present() || receipt->subtotalAdjustment.discount != discount) {
        return fail(ExecutionCode::NoAdjustmentToCancel);
    }
    printAmountLine(change, "cancelamento " + adjustmentLabel(discount) + " subtotal",
                    -receipt->subtotalAdjustment.signedCents());
    receipt->subtotalAdjustment = {};
    return CallResult::success();
}

// Stores the message for close to print, once the receipt is fully paid. It can be set one time; a
// call with nothing but empty lines stores nothing and so does not use up that chance.
CallResult setMessage(Change& change, const std::vector<std::string>& lines) {
    Receipt* receipt = nullptr;
    if (auto found = findReceipt(change.state, receipt, ExecutionCode::InvalidForState); !found.ok()) {
        return found;
    }
    if (receipt->phase != ReceiptPhase::Paid) {
        return fail(ExecutionCode::BeforePayments);
    }
    if (!receipt->messageLines.empty()) {
        return fail(ExecutionCode::PromotionalMessageDone);
    }
    for (const auto& line : lines) {
        if (!line.empty()) {
            receipt->messageLines.push_back(fitColumns(line));
        }
    }
    return CallResult::success();
}

// Needs full payment: Paying is reported as incomplete, an earlier phase as having no payments
// yet. The day is updated, the ending is printed, and the receipt then becomes the last closed
// one.
CallResult close(Change& change, std::int64_t& totalCents) {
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
    totalCents = receipt->totalCents();
    // Runs while the receipt is still in place, as its surcharges, change and tax split are
    // computed from it.
    addReceiptToDay(state, *receipt);
    printAmountLine(change, "TROCO R$", receipt->changeCents());
    for (const auto& line : receipt->messageLines) {
        change.print(line);
    }
    if (!state.settings.applicationName.empty()) {
        change.print(fitColumns(state.settings.applicationName + " " + state.settings.applicationVersion));
    }
    printDocumentFooter(change);
    // Read later by cancelLastReceipt. It is filled before the move below, while the receipt still
    // holds its numbers.
    state.lastReceipt = {true, receipt->coo, receipt->ccf, totalCents, true};
    // The pointer aims into state.receipt, so the contents are moved out before the reset;
    // cancelLastReceipt needs them for the tax rates.
    state.closedReceipt = std::move(*receipt);
    state.receipt.reset();
    state.document = OpenDocument::None;
    return CallResult::success();
}

}  // namespace zavro::emu::receipt
