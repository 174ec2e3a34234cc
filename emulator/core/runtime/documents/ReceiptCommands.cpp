/*
 * Carries a fiscal receipt from opening through sales, cancellations and a closing message to its
 * close, and can cancel the one closed last. The steps on an open receipt look it up through the
 * document engine under the fiscal rules, and refuse before they touch a total, a counter or the
 * tape. Sales enter gross sales and the grand total at once, while adjustments, change and tax
 * rates wait for the close. Closing moves the receipt into closedReceipt and fills lastReceipt; a
 * later cancellation reads both.
 */
#include "runtime/documents/ReceiptCommands.h"

#include <algorithm>

#include "model/DecimalText.h"
#include "model/FiscalMemoryRecord.h"
#include "model/TotalKeys.h"
#include "runtime/documents/DocumentEngine.h"
#include "runtime/paper/DocumentTape.h"
#include "runtime/paper/TapeLayout.h"
#include "runtime/reports/LegalWidths.h"

namespace zavro::emu::receipt {

namespace {

const DocumentRules& kRules = kFiscalReceiptRules;

using document::Found;
using document::printAmountLine;

// Thousandths times thousandths give millionths, and 10,000 of those make a cent. For 1.500 at
// 0.333 the product is 499,500, which is 49 cents when cut and 50 when rounded. Adding 5,000
// rounds half up only for products that are not negative, so callers check the signs first.
std::int64_t itemTotal(std::int64_t quantityMilli, std::int64_t priceMilli, bool truncate) {
    const std::int64_t product = quantityMilli * priceMilli;  // 10^-6 units; inputs are bounded in digits
    return truncate ? product / 10'000 : (product + 5'000) / 10'000;
}

// What cancelling an open receipt takes off the day: what its items put in gross sales, less their
// own cancellations. Its adjustments enter the day only at a close, so they are not in it.
std::int64_t openReceiptCancelledCents(const Receipt& receipt) {
    std::int64_t cents = 0;
    for (const auto& item : receipt.items) {
        // The part already cancelled was added to the cancelled total when it happened, so
        // counting it here would count it twice. Items of 1000 and 500 cents, with 200 of the
        // second cancelled earlier, give 1300.
        cents += item.grossCents - item.cancelledCents;
    }
    return cents;
}

// The tape prints the very amount the day counts, so its cancellations add up to the Z's.
CallResult cancelOpenReceipt(Change& change, Receipt& receipt) {
    DeviceState& state = change.write(RowGroup::Device | RowGroup::Documents);
    const std::int64_t cancelled = openReceiptCancelledCents(receipt);
    change.addToTotal(total::kCancelled, cancelled);
    change.addToCounter(&Counters::cfc);
    change.cancelledOpenDocument = true;
    change.print(centred("CUPOM FISCAL CANCELADO"));
    printAmountLine(change, "TOTAL CANCELADO R$", cancelled);
    printDocumentFooter(change);
    // The receipt is gone from here on, so its amount has to be worked out above.
    state.receipt.reset();
    state.document = OpenDocument::None;
    // Also bars the receipt closed before this one: it can no longer be cancelled, nor have a
    // voucher opened for it.
    state.lastReceipt.cancellable = false;
    return CallResult::success();
}

// The receipt closed last may be cancelled while it is still the last thing printed, and only
// without a standing credit/debit voucher: that would have to be reversed first.
CallResult checkLastReceiptCancellable(const DeviceState& state) {
    // The cancellation takes its total from lastReceipt and its rates from closedReceipt, so both
    // must carry the same COO.
    const LastReceipt& last = state.lastReceipt;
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
    DeviceState& state = change.write(RowGroup::Device);
    if (auto allowed = checkLastReceiptCancellable(state); !allowed.ok()) {
        return allowed;
    }
    LastReceipt& last = state.lastReceipt;
    // The cancellation is a document with a COO of its own; last.coo remains the number of the
    // receipt being cancelled, which the tape names.
    change.addToCounter(&Counters::coo);
    change.addToCounter(&Counters::cfc);
    change.issue(IssuedKind::ReceiptCancellation, last.coo);
    change.addToTotal(total::kCancelled, last.totalCents);
    // Undoes the spread that addReceiptToDay made at the close: a receipt that added 700 and 300
    // cents to two rates takes 700 and 300 off them again. Gross sales and the grand total are
    // left as they are.
    for (const auto& [rate, cents] : state.closedReceipt->netByTaxRate()) {
        change.addToRate(rate, -cents);
    }
    printDocumentHeader(change, "CANCELAMENTO");
    change.print("COO do cupom cancelado: " + zeroPadded(last.coo, 6));
    printAmountLine(change, "TOTAL CANCELADO R$", last.totalCents);
    printDocumentFooter(change);
    // A second call now ends in LastReceiptNotFound, so the same receipt cannot be taken off the
    // rates twice.
    last.cancellable = false;
    return CallResult::success();
}

// What a closed receipt adds to the day: its surcharges to gross sales and the GT, its
// adjustments, its change, and its total spread over the rates.
void addReceiptToDay(Change& change, const Receipt& receipt) {
    // Gross sales already hold the items, added by sellItem, so only the surcharges are still due.
    // Items of 1000 cents with a surcharge of 50 and a discount of 20 bring gross to 1050; the
    // discount goes to its own total and does not lower gross.
    const std::int64_t surcharges = receipt.surchargeCents();
    change.addToTotal(total::kGross, surcharges);
    change.addToCounter(&Counters::grandTotalCents, surcharges);
    change.addToTotal(total::kSurcharge, surcharges);
    change.addToTotal(total::kDiscount, receipt.discountCents());
    change.addToTotal(total::kChange, receipt.changeCents());
    for (const auto& [rate, cents] : receipt.netByTaxRate()) {
        change.addToRate(rate, cents);
    }
}

// What refuses a sale before it is added, in the printer's order.
constexpr int kUnitPriceArgument = 6;  // of Vender_Item

// The order decides which code the caller sees when a sale breaks several rules. Quantity and
// price must be known to be positive before itemTotal is used.
CallResult checkSale(const DeviceState& state, const Receipt& receipt, const ItemSale& sale) {
    if (receipt.items.size() >= kRules.maxItems) {
        return fail(kRules.tooManyItems);
    }
    // sellItem dereferences this same lookup for the tape line, so an unknown rate has to stop
    // here.
    if (state.settings.findTaxRate(sale.taxId) == nullptr) {
        return fail(ExecutionCode::TaxRateNotFound);
    }
    if (sale.quantityMilli <= 0) {
        return fail(ExecutionCode::QuantityTooSmall);
    }
    if (sale.unitPriceMilli <= 0) {
        return fail(ExecutionCode::InvalidUnitPrice);
    }
    if (!legal::unitPriceFits(sale.unitPriceMilli)) {
        return CallResult::badField(kUnitPriceArgument, ExecutionCode::InvalidUnitPrice);
    }
    const std::int64_t total = itemTotal(sale.quantityMilli, sale.unitPriceMilli, sale.truncate);
    if (total > kRules.maxAmountCents) {
        return fail(ExecutionCode::ItemTotalTooHigh);
    }
    // Positive inputs can still come to nothing: 0.001 at 1.000 is a tenth of a cent, which is 0
    // both cut and rounded.
    if (total == 0) {
        return fail(ExecutionCode::ValueTooSmall);
    }
    return document::checkGrossRoom(state, receipt, total);
}

}  // namespace

CallResult open(Change& change, const Consumer& consumer) {
    const DeviceState& state = change.state;
    // Both refusals come before the document is started, so a refused opening uses up no CCF and
    // prints nothing.
    if (const CallResult refused = document::checkCanOpen(state); !refused.ok()) {
        return refused;
    }
    if (state.fiscalMemoryRecords >= kFiscalMemoryCapacity) {
        return fail(ExecutionCode::FiscalMemoryFull);
    }
    Receipt& receipt = document::start(change, kRules, consumer);
    change.addToCounter(&Counters::ccf);
    // Copied after the counter is raised, so the receipt carries its own number and not that of
    // the receipt before it.
    receipt.ccf = state.counters.ccf;
    change.issue(IssuedKind::Receipt);
    printDocumentHeader(change, "CUPOM FISCAL");
    if (!consumer.id.empty()) {
        change.print("CPF/CNPJ consumidor: " + consumer.id);
    }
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

CallResult sellItem(Change& change, const ItemSale& sale) {
    DeviceState& state = change.write(RowGroup::Lines);
    // Tested before the receipt is looked up, so a closed day is reported as such and not as a
    // missing receipt.
    if (!state.day.open) {
        return fail(ExecutionCode::DayClosed);
    }
    Found receipt = document::findSelling(state, kRules);
    if (!receipt) {
        return receipt.failure();
    }
    if (auto refused = checkSale(state, *receipt, sale); !refused.ok()) {
        return refused;
    }
    const std::int64_t total = itemTotal(sale.quantityMilli, sale.unitPriceMilli, sale.truncate);
    ReceiptItem item;
    // The number is the item's position plus one, and cancelPartOfItem and findItem turn it back
    // into an index. Items must therefore keep their places in the list, even when cancelled.
    item.number = static_cast<int>(receipt->items.size()) + 1;
    item.code = sale.code;
    item.description = sale.description;
    item.unit = sale.unit;
    item.taxId = sale.taxId;
    item.quantityMilli = sale.quantityMilli;
    item.unitPriceMilli = sale.unitPriceMilli;
    item.grossCents = total;
    // Kept so that a later partial cancellation cuts or rounds in the same way as the sale.
    item.truncated = sale.truncate;
    item.quantityDecimals = sale.quantityDecimals;
    receipt->addItem(item);
    change.addToTotal(total::kItemsSold, 1);
    // Two, for the two lines printed below; the figure and the prints have to change together.
    change.addToTotal(total::kLinesSales, 2);
    // Gross sales and the grand total rise now, before payment. If the receipt is cancelled while
    // open they are not lowered; the cancelled total makes up for it.
    change.addToTotal(total::kGross, total);
    change.addToCounter(&Counters::grandTotalCents, total);
    change.print(fitColumns(zeroPadded(item.number, 3) + " " + item.code + " " + item.description));
    // The unit price goes through formatQuantity as well because it too is held in thousandths,
    // while formatMoney is given cents.
    change.print(leftRight(formatQuantity(item.quantityMilli) + " " + item.unit + " X " +
                               formatQuantity(item.unitPriceMilli) + " " +
                               taxRateLabel(*state.settings.findTaxRate(item.taxId)),
                           formatMoney(total)));
    return CallResult::success();
}

CallResult cancel(Change& change) {
    // The last receipt is considered only when no document is open. Otherwise the call concerns
    // the open document, and the engine's refusal is returned if it cannot be cancelled.
    if (change.state.document == OpenDocument::None) {
        return cancelLastReceipt(change);
    }
    Found receipt = document::findCancellable(change.write(RowGroup::Documents), kRules);
    return receipt ? cancelOpenReceipt(change, *receipt) : receipt.failure();
}

CallResult cancelPartOfItem(Change& change, int number, std::int64_t quantityMilli) {
    Found receipt = document::findForItemCancel(change.write(RowGroup::Documents), kRules);
    if (!receipt) {
        return receipt.failure();
    }
    if (auto valid = document::checkItemNumber(*receipt, kRules, number); !valid.ok()) {
        return valid;
    }
    ReceiptItem& item = receipt->changeItem(static_cast<std::size_t>(number) - 1);
    // Comes before the quantity is looked at, so an adjusted item is refused here even when all
    // that is left of it is asked for.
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
    // Taking everything that is left is a whole-item cancellation, which the engine carries out.
    // An item of 3.000 with 1.000 cancelled earlier goes this way for 2.000.
    if (quantityMilli == remaining) {
        document::cancelWholeItem(change, kRules, item);
        return CallResult::success();
    }
    // The part is rounded or cut as the item was, and never takes off more than the item has left.
    const std::int64_t cents = std::min(itemTotal(quantityMilli, item.unitPriceMilli, item.truncated),
                                        item.grossCents - item.cancelledCents);
    // Both amounts grow together, since they set the limits for the next part. With rounding,
    // 0.004 at 5.000 is worth 2 cents, and parts of 0.001 take 1, then 1, then 0.
    item.cancelledQuantityMilli += quantityMilli;
    item.cancelledCents += cents;
    // The total takes the amount as positive; only the tape line shows it with a minus.
    change.addToTotal(total::kCancelled, cents);
    printAmountLine(
        change,
        "cancelamento parcial item " + zeroPadded(item.number, 3) + " " + formatQuantity(quantityMilli),
        -cents);
    return CallResult::success();
}

CallResult setMessage(Change& change, const std::vector<std::string>& lines) {
    Found receipt = document::find(change.write(RowGroup::Documents), kRules);
    if (!receipt) {
        return receipt.failure();
    }
    if (receipt->phase != ReceiptPhase::Paid) {
        return fail(ExecutionCode::BeforePayments);
    }
    if (!receipt->messageLines.empty()) {
        return fail(ExecutionCode::PromotionalMessageDone);
    }
    for (const auto& line : lines) {
        if (!line.empty()) {
            // Fitted to the paper here, because close prints the stored lines as they are.
            receipt->addMessageLine(fitColumns(line));
        }
    }
    return CallResult::success();
}

CallResult close(Change& change, std::int64_t& totalCents) {
    DeviceState& state = change.write(RowGroup::Device | RowGroup::Documents);
    Found receipt = document::findPaid(state, kRules);
    if (!receipt) {
        return receipt.failure();
    }
    // Written only once the receipt is known to be paid, so a refused close leaves the caller's
    // variable alone.
    totalCents = receipt->totalCents();
    addReceiptToDay(change, *receipt);
    printAmountLine(change, "TROCO R$", receipt->changeCents());
    for (const auto& line : receipt->messageLines) {
        change.print(line);
    }
    if (!state.settings.applicationName.empty()) {
        change.print(fitColumns(state.settings.applicationName + " " + state.settings.applicationVersion));
    }
    printDocumentFooter(change);
    // Has to be filled before the next line moves the receipt's contents away.
    state.lastReceipt = {true, receipt->coo, receipt->ccf, totalCents, true};
    // Kept after the close because the cancellation needs its rates, the voucher its payments and
    // the item queries its items.
    state.closedReceipt = std::move(*receipt);
    // Moving the contents out does not empty the holder. Without the reset, latestReceipt would
    // still take the moved-from receipt for an open one.
    state.receipt.reset();
    state.document = OpenDocument::None;
    return CallResult::success();
}

}  // namespace zavro::emu::receipt
