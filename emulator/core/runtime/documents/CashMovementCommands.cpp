#include "runtime/documents/CashMovementCommands.h"

#include <string>

#include "model/DecimalText.h"
#include "model/TotalKeys.h"
#include "runtime/paper/DocumentTape.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::cash {

namespace {

constexpr std::int64_t kMaxAmountCents = 9'999'999'999;

CallResult requireNoDocumentAndOpenDay(const DeviceState& state) {
    if (state.document != OpenDocument::None) {
        return CallResult::failure(ExecutionCode::InvalidForDocument);
    }
    return state.day.open ? CallResult::success() : CallResult::failure(ExecutionCode::DayClosed);
}

CallResult cashDocument(Change& change, int totalizerIndex, IssuedKind kind, std::int64_t cents) {
    const DeviceState& state = change.state;
    if (auto ready = requireNoDocumentAndOpenDay(state); !ready.ok()) {
        return ready;
    }
    const NonFiscalTotalizer* totalizer = state.settings.findTotalizer(totalizerIndex);
    if (totalizer == nullptr || !totalizer->monetary) {
        return CallResult::failure(ExecutionCode::NonFiscalNotRegistered);
    }
    if (cents <= 0) {
        return CallResult::failure(ExecutionCode::NullValue);
    }
    const auto day = state.day.totals.byTotalizerCents.find(totalizerIndex);
    const std::int64_t sofar = day == state.day.totals.byTotalizerCents.end() ? 0 : day->second;
    if (cents > kMaxAmountCents || cents > kMaxDayTotalCents - sofar) {
        return CallResult::failure(ExecutionCode::ValueTooLarge);
    }
    change.addToCounter(&Counters::coo);
    change.addToCounter(&Counters::gnf);
    change.issue(kind);
    change.addToTotalizer(totalizerIndex, cents);
    printDocumentHeader(change, issuedKindRow(kind).title);
    change.print(leftRight(totalizer->name + " R$", formatMoney(cents)));
    printDocumentFooter(change);
    return CallResult::success();
}

// A payment may move while its receipt is the last document, between two methods, never off a
// method whose voucher was printed, and for no more than the method kept after the change.
CallResult checkMove(const DeviceState& state, const PaymentMethod* source, const PaymentMethod* target,
                     std::int64_t cents) {
    const LastReceipt& last = state.lastReceipt;
    if (!last.cancellable || !state.closedReceipt || state.closedReceipt->coo != last.coo) {
        return CallResult::failure(ExecutionCode::LastReceiptNotFound);
    }
    if (source == nullptr || target == nullptr) {
        return CallResult::badField(source == nullptr ? 1 : 2, ExecutionCode::PaymentMethodNotFound);
    }
    if (source->index == target->index) {
        return CallResult::badField(2, ExecutionCode::InvalidPaymentMethod);
    }
    const Voucher& voucher = state.voucher;
    if (voucher.issued && voucher.receiptCoo == last.coo && voucher.method == source->index) {
        return CallResult::failure(ExecutionCode::VoucherCancellationNeeded);
    }
    if (!last.lastPrinted) {
        return CallResult::failure(ExecutionCode::CannotCancelLastReceipt);
    }
    if (cents <= 0 || cents > state.closedReceipt->keptBy(source->description)) {
        return CallResult::badField(3, ExecutionCode::InvalidPaidValue);
    }
    return CallResult::success();
}

}  // namespace

CallResult withdraw(Change& change, std::int64_t cents) {
    return cashDocument(change, kWithdrawalTotalizer, IssuedKind::CashWithdrawal, cents);
}

CallResult addChangeFund(Change& change, std::int64_t cents) {
    return cashDocument(change, kChangeFundTotalizer, IssuedKind::CashFloat, cents);
}

CallResult movePayment(Change& change, int from, int to, std::int64_t cents) {
    DeviceState& state = change.write(RowGroup::Documents);
    if (auto ready = requireNoDocumentAndOpenDay(state); !ready.ok()) {
        return ready;
    }
    const PaymentMethod* source = state.settings.findPaymentMethod(from);
    const PaymentMethod* target = state.settings.findPaymentMethod(to);
    if (auto allowed = checkMove(state, source, target, cents); !allowed.ok()) {
        return allowed;
    }
    Receipt& receipt = *state.closedReceipt;
    receipt.movePayment(source->description, target->description, cents);
    change.issuedPayments = {{source->description, "estorno", -cents},
                             {target->description, "estorno", cents}};
    change.addToCounter(&Counters::coo);
    change.addToCounter(&Counters::gnf);
    change.issue(IssuedKind::PaymentMove, receipt.coo);
    printDocumentHeader(change, "ESTORNO DE MEIO DE PAGAMENTO");
    change.print("COO do cupom: " + zeroPadded(state.closedReceipt->coo, 6));
    change.print(leftRight(fitColumns("de " + source->description, 30), formatMoney(-cents)));
    change.print(leftRight(fitColumns("para " + target->description, 30), formatMoney(cents)));
    printDocumentFooter(change);
    return CallResult::success();
}

}  // namespace zavro::emu::cash
