/*
 * Issues the credit/debit voucher for a payment of the fiscal receipt closed last, then its
 * further instalments, copies and reversal. The state holds one voucher, which open replaces and
 * the other steps check and update. Opening, a new instalment and a reversal each leave a document
 * open that close must end, whereas a copy is printed whole in one call. The COO ties the steps
 * together: close records it in the voucher, and a copy is granted only while the counter still
 * stands there.
 */
#include "runtime/documents/VoucherCommands.h"

#include "model/DecimalText.h"
#include "model/TotalKeys.h"
#include "runtime/paper/DocumentTape.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::voucher {

namespace {

CallResult requireNoDocumentAndOpenDay(const DeviceState& state) {
    if (state.document != OpenDocument::None) {
        return fail(ExecutionCode::InvalidForDocument);
    }
    return state.day.open ? CallResult::success() : fail(ExecutionCode::DayClosed);
}

// The card payment of the receipt closed last that the voucher documents.
CallResult checkPayment(const DeviceState& state, const VoucherRequest& request) {
    // The cancellable mark also tells that the receipt still stands: cancelling it clears the
    // mark, so no voucher can be opened for it afterwards.
    if (!state.lastReceipt.cancellable || !state.closedReceipt ||
        state.closedReceipt->coo != state.lastReceipt.coo) {
        return fail(ExecutionCode::LastReceiptNotFound);
    }
    const PaymentMethod* method = state.settings.findPaymentMethod(request.method);
    if (method == nullptr) {
        return fail(ExecutionCode::PaymentMethodNotFound);
    }
    if (!method->allowsVoucher) {
        return fail(ExecutionCode::InvalidPaymentMethod);
    }
    // The request names the method by number, but the receipt's payments are looked up by
    // description, so the method has to be found first. Zero means the receipt was not paid with
    // it.
    const std::int64_t paid = state.closedReceipt->paidWith(method->description);
    if (paid == 0) {
        return fail(ExecutionCode::NonFiscalPaymentNotFound);
    }
    if (request.cents <= 0) {
        return fail(ExecutionCode::NullValue);
    }
    // The limit is what was paid with this method, not the receipt's total: with 5000 cents paid,
    // 5000 passes and 5001 is refused.
    if (request.cents > paid) {
        return fail(ExecutionCode::ValueTooLarge);
    }
    if (request.instalments < 1 || request.instalments > kMaxInstalments) {
        return fail(ExecutionCode::InvalidInstalmentCount);
    }
    const Voucher& last = state.voucher;
    // A reversed voucher does not block a new one for the same payment, nor does a voucher for
    // another method of the same receipt.
    if (last.issued && !last.reversed && last.receiptCoo == state.closedReceipt->coo &&
        last.method == request.method) {
        return fail(ExecutionCode::VoucherAlreadyIssued);
    }
    return CallResult::success();
}

void printBody(Change& change, const Voucher& voucher, int instalment) {
    const PaymentMethod* method = change.state.settings.findPaymentMethod(voucher.method);
    change.print("COO do cupom fiscal: " + zeroPadded(voucher.receiptCoo, 6));
    // The method is looked up again at print time, so a question mark stands in if the settings no
    // longer have it.
    change.print(fitColumns("Meio de pagamento: " + (method ? method->description : std::string("?"))));
    change.print(leftRight("VALOR R$", formatMoney(voucher.cents)));
    change.print("Parcela " + std::to_string(instalment) + "/" + std::to_string(voucher.instalments));
    // Four, for the four lines printed above.
    change.addToTotal(total::kLinesVouchers, 4);
}

void startVoucherDocument(Change& change, const char* title) {
    DeviceState& state = change.write(RowGroup::Device);
    // Raised before the voucher is filled in, because open reads the new COO from the counter.
    change.addToCounter(&Counters::coo);
    // Needs a closed receipt to be present; open makes sure of that through checkPayment.
    change.issue(IssuedKind::Voucher, state.closedReceipt->coo);
    change.addToCounter(&Counters::gnf);
    change.addToCounter(&Counters::cdc);
    state.document = OpenDocument::CreditDebitVoucher;
    printDocumentHeader(change, title);
}

// A copy of the voucher printed last, without a new COO.
CallResult printCopy(Change& change, bool& done, ExecutionCode refused, const char* title) {
    DeviceState& state = change.write(RowGroup::Device);
    if (state.document != OpenDocument::None) {
        return fail(ExecutionCode::InvalidForDocument);
    }
    Voucher& voucher = state.voucher;
    // The COO comparison limits copies to the time right after the voucher. If it closed at COO
    // 120, a document that takes 121 ends the chance. A copy raises no COO, so a second copy does
    // not rule out a reprint.
    if (!voucher.issued || voucher.reversed || done || state.counters.coo != voucher.latestCoo) {
        return fail(refused);
    }
    printDocumentHeader(change, title);
    // Repeats the instalment printed last, which need not be the first.
    printBody(change, voucher, voucher.instalmentsPrinted);
    printDocumentFooter(change);
    // This is the caller's flag inside the voucher itself. It is set only after printing, so a
    // refused call does not use up the copy.
    done = true;
    return CallResult::success();
}

}  // namespace

CallResult open(Change& change, const VoucherRequest& request) {
    DeviceState& state = change.write(RowGroup::Device);
    if (auto ready = requireNoDocumentAndOpenDay(state); !ready.ok()) {
        return ready;
    }
    if (auto payment = checkPayment(state, request); !payment.ok()) {
        return payment;
    }
    startVoucherDocument(change, "COMPROVANTE CREDITO OU DEBITO");
    // Filled by position, so the values must follow the field order of Voucher. The COO goes in
    // twice: one stays the number of this first document, which reverse asks for, and the other
    // moves on as close records later instalments.
    state.voucher = Voucher{true,
                            state.counters.coo,
                            state.counters.coo,
                            state.closedReceipt->coo,
                            request.method,
                            request.cents,
                            request.instalments,
                            1,
                            false,
                            false,
                            false};
    printBody(change, state.voucher, 1);
    return CallResult::success();
}

CallResult close(Change& change) {
    DeviceState& state = change.write(RowGroup::Device);
    // One close serves both the voucher and its reversal; the refusal tells no document at all
    // from one of another kind.
    if (state.document != OpenDocument::CreditDebitVoucher &&
        state.document != OpenDocument::VoucherReversal) {
        return fail(state.document == OpenDocument::None ? ExecutionCode::InvalidForState
                                                         : ExecutionCode::InvalidForDocument);
    }
    printDocumentFooter(change);
    state.document = OpenDocument::None;
    // From here copies are measured against the document just closed, be it the first voucher or a
    // later instalment.
    state.voucher.latestCoo = state.counters.coo;
    return CallResult::success();
}

CallResult newInstalment(Change& change) {
    DeviceState& state = change.write(RowGroup::Device);
    if (state.document != OpenDocument::None) {
        return fail(ExecutionCode::InvalidForDocument);
    }
    Voucher& voucher = state.voucher;
    if (!voucher.issued || voucher.reversed) {
        return fail(ExecutionCode::CannotPrintInstalment);
    }
    // Opening already printed the first instalment, so a voucher of 3 allows two more calls and
    // the next one is refused.
    if (voucher.instalmentsPrinted >= voucher.instalments) {
        return fail(ExecutionCode::NoMoreInstalments);
    }
    startVoucherDocument(change, "COMPROVANTE CREDITO OU DEBITO");
    // Raised before printing, so the second document of three reads 2/3.
    ++voucher.instalmentsPrinted;
    // Each instalment gets its own second copy and its own reprint, so the marks of the one before
    // are cleared.
    voucher.copyPrinted = false;
    voucher.reprinted = false;
    printBody(change, voucher, voucher.instalmentsPrinted);
    return CallResult::success();
}

CallResult newCopy(Change& change) {
    // The flag is passed by reference into the state, so printCopy checks and sets the voucher's
    // own mark.
    return printCopy(change, change.write(RowGroup::Device).voucher.copyPrinted,
                     ExecutionCode::CannotPrintCopy, "SEGUNDA VIA - CREDITO OU DEBITO");
}

CallResult reprint(Change& change) {
    return printCopy(change, change.write(RowGroup::Device).voucher.reprinted, ExecutionCode::CannotReprint,
                     "REIMPRESSAO - CREDITO OU DEBITO");
}

CallResult reverse(Change& change, const VoucherRequest& request, std::int64_t voucherCoo) {
    DeviceState& state = change.write(RowGroup::Device);
    if (auto ready = requireNoDocumentAndOpenDay(state); !ready.ok()) {
        return ready;
    }
    Voucher& voucher = state.voucher;
    // The COO, method, amount and instalment count must all match the stored voucher, and a
    // difference in one of them gives the same refusal. The COO is that of the first document, not
    // of a later instalment.
    if (!voucher.issued || voucher.reversed || voucher.coo != voucherCoo ||
        voucher.method != request.method || voucher.cents != request.cents ||
        voucher.instalments != request.instalments) {
        return fail(ExecutionCode::LastNonFiscalNotFound);
    }
    change.addToCounter(&Counters::coo);
    change.addToCounter(&Counters::gnf);
    change.issue(IssuedKind::VoucherReversal, voucher.coo);
    state.document = OpenDocument::VoucherReversal;
    // Set when the reversal opens, not when it closes, so from now on instalments, copies and a
    // second reversal are refused.
    voucher.reversed = true;
    printDocumentHeader(change, "ESTORNO DE CREDITO OU DEBITO");
    change.print("COO do comprovante estornado: " + zeroPadded(voucher.coo, 6));
    change.print(leftRight("VALOR R$", formatMoney(voucher.cents)));
    // Two, for the two lines printed above.
    change.addToTotal(total::kLinesVouchers, 2);
    return CallResult::success();
}

}  // namespace zavro::emu::voucher
