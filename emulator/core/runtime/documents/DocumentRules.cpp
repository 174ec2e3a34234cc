/*
 * Holds the two constant rows that DocumentEngine reads to treat a fiscal and a non-fiscal receipt
 * differently with the same code. Each names the DeviceState member its receipt lives in, the
 * limits, the switches and the failure codes.
 */
#include "runtime/documents/DocumentRules.h"

#include <limits>

namespace zavro::emu {

namespace {

// The highest item number that still fits the three digits it is printed with.
constexpr std::size_t kMaxItems = 999;
constexpr std::size_t kMaxPayments = 20;
constexpr std::int64_t kMaxAmountCents = 9'999'999'999;  // 99.999.999,99

}  // namespace

// Item and subtotal adjustments share one "nothing to cancel" code for both directions. An already
// cancelled item is answered differently when picked by number than when it is the last one.
constinit const DocumentRules kFiscalReceiptRules = {
    .document = OpenDocument::FiscalReceipt,
    .slot = &DeviceState::receipt,
    .maxItems = kMaxItems,
    .maxPayments = kMaxPayments,
    .maxAmountCents = kMaxAmountCents,
    .maxPaymentCents = std::nullopt,  // bounded by the day's fields instead
    .movesFiscalFigures = true,
    .capsPercentDiscount = true,
    .printsTotalAbovePayments = true,
    .tooManyItems = ExecutionCode::TooManyItems,
    .onlyWhileSelling = ExecutionCode::OnlyWhileSelling,
    .onlyAfterSubtotal = ExecutionCode::OnlyAfterSubtotal,
    .nullAdjustment = ExecutionCode::NullAdjustment,
    .adjustmentRefused = ExecutionCode::AdjustmentNotAllowed,
    .adjustmentDone = ExecutionCode::AdjustmentAlreadyDone,
    .noDiscountToCancel = ExecutionCode::NoAdjustmentToCancel,
    .noSurchargeToCancel = ExecutionCode::NoAdjustmentToCancel,
    .paymentMethodNotFound = ExecutionCode::PaymentMethodNotFound,
    .itemAlreadyCancelled = ExecutionCode::InvalidForItem,
    .lastItemAlreadyCancelled = ExecutionCode::NoItemToCancel,
};

// Leaving the percentage uncapped does not let a discount of 150 % through: on 1000 cents it gives
// 1500, which the comparison with the base refuses. Payments have a ceiling of their own here, so
// one above it is an invalid value and not one too large.
constinit const DocumentRules kNonFiscalReceiptRules = {
    .document = OpenDocument::NonFiscalReceipt,
    .slot = &DeviceState::nonFiscal,
    .maxItems = kMaxItems,
    .maxPayments = kMaxPayments,
    .maxAmountCents = kMaxAmountCents,
    .maxPaymentCents = kMaxAmountCents,
    .movesFiscalFigures = false,
    .capsPercentDiscount = false,
    .printsTotalAbovePayments = false,
    .tooManyItems = ExecutionCode::NonFiscalTooManyItems,
    .onlyWhileSelling = ExecutionCode::OnlyWhileRegistering,
    .onlyAfterSubtotal = ExecutionCode::NonFiscalOnlyAfterSubtotal,
    .nullAdjustment = ExecutionCode::NullValue,
    .adjustmentRefused = ExecutionCode::InvalidNonFiscalAdjustment,
    .adjustmentDone = ExecutionCode::NonFiscalAdjustmentDone,
    .noDiscountToCancel = ExecutionCode::NoDiscountToCancel,
    .noSurchargeToCancel = ExecutionCode::NoSurchargeToCancel,
    .paymentMethodNotFound = ExecutionCode::NonFiscalPaymentNotFound,
    .itemAlreadyCancelled = ExecutionCode::CannotCancelItem,
    .lastItemAlreadyCancelled = ExecutionCode::CannotCancelItem,
};

}  // namespace zavro::emu
