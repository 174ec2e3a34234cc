// What tells the fiscal and the non-fiscal receipt apart for the document engine: one row each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/DeviceState.h"
#include "model/ExecutionCode.h"

namespace zavro::emu {

struct DocumentRules {
    OpenDocument document;                      // the printer's document while this one is open
    std::optional<Receipt> DeviceState::*slot;  // where the open document lives
    std::size_t maxItems;
    std::size_t maxPayments;
    std::int64_t maxAmountCents;                  // the largest item, adjustment or payment field
    std::optional<std::int64_t> maxPaymentCents;  // a larger payment is an invalid value
    // Sales, surcharges and cancellations move the day's fiscal figures and the GT, so whatever
    // would push one past its field is refused. (The change of both kinds enters the day's change.)
    bool movesFiscalFigures;
    bool capsPercentDiscount;       // a discount of more than 100 % is refused as such
    bool printsTotalAbovePayments;  // the total is printed at the first payment, else at the close

    ExecutionCode tooManyItems;
    ExecutionCode onlyWhileSelling;   // an item step after the subtotal
    ExecutionCode onlyAfterSubtotal;  // a subtotal step, or a payment, before it
    ExecutionCode nullAdjustment;
    ExecutionCode adjustmentRefused;  // more than the base, or past the field
    ExecutionCode adjustmentDone;
    ExecutionCode noDiscountToCancel;
    ExecutionCode noSurchargeToCancel;
    ExecutionCode paymentMethodNotFound;
    ExecutionCode itemAlreadyCancelled;      // cancelling an item by number that is cancelled
    ExecutionCode lastItemAlreadyCancelled;  // cancelling the last item when it is cancelled
};

extern const DocumentRules kFiscalReceiptRules;
extern const DocumentRules kNonFiscalReceiptRules;

}  // namespace zavro::emu
