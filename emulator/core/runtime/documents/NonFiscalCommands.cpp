/*
 * Runs the non-fiscal receipt, which registers amounts on the programmed totalizers that are not
 * monetary. open() starts it, sellItem() adds items, the shared engine takes the subtotal and
 * payments, and close() posts the items to the day's totalizers. Until then the amounts exist only
 * on the receipt, so cancelling an open one has nothing to take back, while cancelling a closed
 * one subtracts what was posted. The closed receipt is kept for that purpose.
 */
#include "runtime/documents/NonFiscalCommands.h"

#include <map>

#include "model/DecimalText.h"
#include "model/TotalKeys.h"
#include "runtime/documents/DocumentEngine.h"
#include "runtime/paper/DocumentTape.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::nonfiscal {

namespace {

const DocumentRules& kRules = kNonFiscalReceiptRules;

using document::Found;
using document::printAmountLine;

// Non-fiscal items keep their totalizer's index in the code field.
int totalizerOf(const ReceiptItem& item) {
    // sellItem() writes the index as text, so code "7" reads back as 7; a code that does not parse
    // gives 0.
    return parseWholeNumber(item.code, 3).value_or(0);
}

// The receipt closed last, once, as a new document and only while it is the last thing printed
// (as the fiscal receipt): its amounts leave their totalizers. Its change stays in the day's.
CallResult cancelClosed(Change& change) {
    DeviceState& state = change.write(RowGroup::Device | RowGroup::Documents);
    if (!state.closedNonFiscal) {
        return fail(ExecutionCode::LastNonFiscalNotFound);
    }
    if (state.closedNonFiscalPrinted == NonFiscalPrinted::Behind) {
        return fail(ExecutionCode::CannotCancelLastReceipt);
    }
    const Receipt& closed = *state.closedNonFiscal;
    // Undoes what close() posted, item by item. An adjustment of the subtotal was never posted, so
    // it plays no part here.
    for (const auto& item : closed.items) {
        change.addToTotalizer(totalizerOf(item), -item.netCents());
    }
    // The cancellation is a document with its own numbers; the COO of the cancelled receipt is
    // passed on and printed as a reference.
    change.addToCounter(&Counters::coo);
    change.addToCounter(&Counters::gnf);
    change.issue(IssuedKind::NonFiscalCancellation, closed.coo);
    printDocumentHeader(change, "CANCELAMENTO NAO-FISCAL");
    change.print("COO do comprovante cancelado: " + zeroPadded(closed.coo, 6));
    printAmountLine(change, "TOTAL CANCELADO R$", closed.totalCents());
    printDocumentFooter(change);
    // Comes last because `closed` refers into this slot. Emptying it makes a second cancellation
    // fail with LastNonFiscalNotFound.
    state.closedNonFiscal.reset();
    return CallResult::success();
}

// `receipt` lives in the slot that is reset below, so its total has to be printed first.
CallResult cancelOpen(Change& change, const Receipt& receipt) {
    DeviceState& state = change.write(RowGroup::Device | RowGroup::Documents);
    change.cancelledOpenDocument = true;
    change.print(centred("COMPROVANTE NAO-FISCAL CANCELADO"));
    printAmountLine(change, "TOTAL CANCELADO R$", receipt.totalCents());
    printDocumentFooter(change);
    state.nonFiscal.reset();
    state.document = OpenDocument::None;
    return CallResult::success();
}

// What refuses an amount on a totalizer, in the printer's order.
CallResult checkSale(const NonFiscalTotalizer* totalizer, const Receipt& receipt, std::int64_t cents) {
    if (totalizer == nullptr) {
        return fail(ExecutionCode::NonFiscalNotRegistered);
    }
    if (totalizer->monetary) {
        return fail(ExecutionCode::NotForCashMovement);
    }
    // Cancelled items stay in the list and so count towards the limit.
    if (receipt.items.size() >= kRules.maxItems) {
        return fail(kRules.tooManyItems);
    }
    if (cents <= 0) {
        return fail(ExecutionCode::NullValue);
    }
    return cents > kRules.maxAmountCents ? fail(ExecutionCode::ValueTooLarge) : CallResult::success();
}

}  // namespace

CallResult open(Change& change, const Consumer& consumer) {
    const DeviceState& state = change.state;
    // Checked before start(), so a refused opening takes no COO.
    if (const CallResult refused = document::checkCanOpen(state); !refused.ok()) {
        return refused;
    }
    document::start(change, kRules, consumer);
    change.addToCounter(&Counters::gnf);
    change.issue(IssuedKind::NonFiscalReceipt);
    printDocumentHeader(change, "COMPROVANTE NAO-FISCAL");
    for (const auto* line : {&consumer.id, &consumer.name, &consumer.address}) {
        if (!line->empty()) {
            change.print(fitColumns(*line));
        }
    }
    return CallResult::success();
}

CallResult sellItem(Change& change, int totalizerIndex, std::int64_t cents) {
    Found receipt = document::findSelling(change.write(RowGroup::Lines), kRules);
    if (!receipt) {
        return receipt.failure();
    }
    const NonFiscalTotalizer* found = change.state.settings.findTotalizer(totalizerIndex);
    if (auto refused = checkSale(found, *receipt, cents); !refused.ok()) {
        return refused;
    }
    const NonFiscalTotalizer& totalizer = *found;
    ReceiptItem item;
    // Numbers run on from the list, which never shrinks: after two items the next is 3, even if
    // one was cancelled.
    item.number = static_cast<int>(receipt->items.size()) + 1;
    item.code = std::to_string(totalizer.index);
    item.description = totalizer.name;
    // One unit at the full amount: 1000 thousandths, and a price in thousandths, so 1250 cents
    // become 12500.
    item.quantityMilli = 1000;
    item.unitPriceMilli = cents * 10;
    item.grossCents = cents;
    receipt->addItem(item);
    printAmountLine(change,
                    zeroPadded(item.number, 3) + " " + zeroPadded(totalizer.index, 2) + " " + totalizer.name,
                    cents);
    return CallResult::success();
}

// With nothing open the request means the last closed receipt. A receipt that is fully paid but
// not closed is refused with PaymentFinished, and must be closed before it can be cancelled.
CallResult cancel(Change& change) {
    if (change.state.document == OpenDocument::None) {
        return cancelClosed(change);
    }
    Found receipt = document::findCancellable(change.write(RowGroup::Documents), kRules);
    return receipt ? cancelOpen(change, *receipt) : receipt.failure();
}

CallResult close(Change& change) {
    DeviceState& state = change.write(RowGroup::Device | RowGroup::Totals | RowGroup::Documents);
    Found receipt = document::findPaid(state, kRules);
    if (!receipt) {
        return receipt.failure();
    }
    // Works on a copy, so that an overflow on a later item leaves the day's totalizers as they
    // were and the receipt open.
    std::map<int, std::int64_t> totals = state.day.totals.byTotalizerCents;
    for (const auto& item : receipt->items) {
        // A totalizer without an entry starts at 0. Items on the same one add up: after 300, an
        // item of 200 is checked against the room left above 300.
        std::int64_t& total = totals[totalizerOf(item)];
        if (item.netCents() > kMaxDayTotalCents - total) {
            return fail(ExecutionCode::ValueTooLarge);  // the totalizer's field would overflow
        }
        total += item.netCents();
    }
    state.day.totals.byTotalizerCents = std::move(totals);
    // The total and the change are read before the receipt is moved out of its slot below.
    printAmountLine(change, "TOTAL R$", receipt->totalCents());
    printAmountLine(change, "TROCO R$", receipt->changeCents());
    printDocumentFooter(change);
    // pay() already checked that the day's change has room for this amount.
    change.addToTotal(total::kChange, receipt->changeCents());
    state.closedNonFiscal = std::move(*receipt);
    // Marks the closed receipt as the one just printed; cancelClosed() refuses it once this reads
    // Behind.
    state.closedNonFiscalPrinted = NonFiscalPrinted::Closing;
    state.nonFiscal.reset();
    state.document = OpenDocument::None;
    return CallResult::success();
}

}  // namespace zavro::emu::nonfiscal
