// The fiscal and the non-fiscal receipt run through one document engine: the same flows, the same
// out-of-order calls, each kind answering with its own execution codes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/documents/DocumentEngine.h"
#include "runtime/documents/NonFiscalCommands.h"
#include "runtime/documents/ReceiptCommands.h"

namespace zavro::emu {
namespace {

using Code = ExecutionCode;

// One document kind: its module's own calls, its rules for the engine's shared steps, where it
// lives, and the codes it refuses with.
struct Kind {
    const char* name;
    CallResult (*open)(Change&);
    CallResult (*sell)(Change&, std::int64_t cents);
    const DocumentRules* rules;  // the engine's shared steps run under these
    CallResult (*close)(Change&);
    CallResult (*cancel)(Change&);
    OpenDocument document;
    // Pointers to members let one test body reach state.receipt or state.nonFiscal, whichever the
    // kind uses; open() applies this one.
    std::optional<Receipt> DeviceState::*slot;
    // Where the finished receipt is found after close, once the open slot has been emptied.
    std::optional<Receipt> DeviceState::*closedSlot;
    bool countsCancellations;  // a cancelled item enters the day's cancelled total
    bool takesHugePayment;     // a payment past 99.999.999,99 is bounded by the day's fields only
    // Answer to a sale or an item step made after the subtotal but before full payment.
    Code onlyWhileSelling;
    // Answer to a subtotal adjustment or a payment made while items are still being sold.
    Code onlyAfterSubtotal;
    // Answer to an adjustment that comes to 0 cents, whether given as an amount or worked out from
    // a percentage.
    Code nullAdjustment;
    // Answer to an adjustment too large to apply, such as a discount that would take the whole
    // item.
    Code adjustmentRefused;
    Code adjustmentDone;
    Code noDiscountToCancel;
    Code noSurchargeToCancel;
    Code paymentMethodNotFound;
    // Cancelling by number and cancelling the last item can meet the same cancelled item yet
    // answer with different codes, hence two fields.
    Code itemAlreadyCancelled;
    Code lastItemAlreadyCancelled;
    Code nothingToCancel;
};

// The values follow the order of Kind's fields. The codes share one type, so two of them swapped
// still compile and would show only as a failing test; a new field needs its value at the same
// place in both kinds.
const Kind kFiscal = {
    "fiscal",
    [](Change& c) { return receipt::open(c, {}); },
    [](Change& c, std::int64_t cents) {
        // The unit price is passed as ten times the cents, and the totals come back in cents: a
        // sale of 1000 cents goes in as 10000 and counts as 1000 in itemsNetCents.
        return receipt::sellItem(c, {"1", "Produto", "un", "Ta", 1000, cents * 10});
    },
    &kFiscalReceiptRules,
    [](Change& c) {
        // The fiscal close also reports the total through a reference. Dropping it here gives both
        // kinds the same signature, so one function pointer serves them.
        std::int64_t total = 0;
        return receipt::close(c, total);
    },
    receipt::cancel,
    OpenDocument::FiscalReceipt,
    &DeviceState::receipt,
    &DeviceState::closedReceipt,
    true,
    true,
    Code::OnlyWhileSelling,
    Code::OnlyAfterSubtotal,
    Code::NullAdjustment,
    Code::AdjustmentNotAllowed,
    Code::AdjustmentAlreadyDone,
    Code::NoAdjustmentToCancel,
    Code::NoAdjustmentToCancel,
    Code::PaymentMethodNotFound,
    Code::InvalidForItem,
    Code::NoItemToCancel,
    Code::LastReceiptNotFound,
};

// Here sellItem takes the cents as they are. Discounts and surcharges have separate codes when
// there is none to cancel, where the fiscal kind answers both with one, while a cancelled item
// gets CannotCancelItem by either route.
const Kind kNonFiscal = {
    "nonfiscal",
    [](Change& c) { return nonfiscal::open(c, {}); },
    [](Change& c, std::int64_t cents) { return nonfiscal::sellItem(c, 3, cents); },
    &kNonFiscalReceiptRules,
    nonfiscal::close,
    nonfiscal::cancel,
    OpenDocument::NonFiscalReceipt,
    &DeviceState::nonFiscal,
    &DeviceState::closedNonFiscal,
    false,
    false,
    Code::OnlyWhileRegistering,
    Code::NonFiscalOnlyAfterSubtotal,
    Code::NullValue,
    Code::InvalidNonFiscalAdjustment,
    Code::NonFiscalAdjustmentDone,
    Code::NoDiscountToCancel,
    Code::NoSurchargeToCancel,
    Code::NonFiscalPaymentNotFound,
    Code::CannotCancelItem,
    Code::CannotCancelItem,
    Code::LastNonFiscalNotFound,
};

// GoogleTest finds this overload by argument type and uses it to show the parameter; without it a
// failing test would show a bare pointer address.
void PrintTo(const Kind* kind, std::ostream* out) {
    *out << kind->name;
}

// The fields are discount or surcharge, percentage or amount, and the value. An amount is in
// cents, so this is 1,00 off; a percentage is in hundredths, so {false, true, 1000} adds 10 %.
constexpr AdjustmentRequest kDiscount100{true, false, 100};
constexpr AdjustmentRequest kSurcharge100{false, false, 100};

// An open day with nothing printed yet; each step is one call on the same state.
class DocumentEngineTest : public ::testing::TestWithParam<const Kind*> {
  protected:
    // Opens the day directly in the state, so the tests start without the lines or counter changes
    // a day-opening call might bring.
    DocumentEngineTest() { state.day.open = true; }

    const Kind& kind() const { return *GetParam(); }
    // A new Change for each call on the shared state, so its printed lines belong to that call
    // alone.
    Change change() { return {state, 0}; }

    // Each step's parameter types come from the step alone.
    template <typename... Args>
    CallResult run(CallResult (*step)(Change&, Args...), std::type_identity_t<Args>... args) {
        Change next = change();
        // The pack keeps the step's own parameter types, references included. That is how the
        // total written by document::subtotal reaches the variable in the test.
        const CallResult result = step(next, args...);
        // Gathered whether or not the call succeeded, so expectRefused can notice a refused call
        // that printed.
        printed.insert(printed.end(), next.printed.begin(), next.printed.end());
        return result;
    }

    // One of the engine's shared steps, under the kind's rules.
    template <typename... Args>
    CallResult run(CallResult (*step)(Change&, const DocumentRules&, Args...),
                   std::type_identity_t<Args>... args) {
        // A shared step also fits the other overload, with the rules counted among its arguments,
        // but then the call is one argument short. So this overload is the one chosen, and the
        // tests need not pass the rules.
        Change next = change();
        const CallResult result = step(next, *kind().rules, args...);
        printed.insert(printed.end(), next.printed.begin(), next.printed.end());
        return result;
    }

    // A refused call prints nothing.
    template <typename Step, typename... Args>
    void expectRefused(Code expected, Step step, Args&&... args) {
        const std::size_t before = printed.size();
        // Checks the code and the paper only. A test that cares about the state after a refusal
        // has to look at it itself.
        EXPECT_EQ(run(step, std::forward<Args>(args)...).code, expected);
        EXPECT_EQ(printed.size(), before);
    }

    // Returns the slot itself, so each use sees the state of the moment. It must hold a receipt
    // before a test reaches through it with an arrow.
    std::optional<Receipt>& open() { return state.*kind().slot; }

    // ASSERT macros return from the function they stand in, which must therefore return void; the
    // same holds for the helpers below. Leaves the document open and still selling.
    void openAndSell(std::initializer_list<std::int64_t> items) {
        ASSERT_TRUE(run(kind().open).ok());
        for (const std::int64_t cents : items) {
            ASSERT_TRUE(run(kind().sell, cents).ok());
        }
    }

    // Leaves the document past its subtotal, where subtotal adjustments and payments are accepted
    // and item steps are refused.
    void subtotalled(std::initializer_list<std::int64_t> items) {
        openAndSell(items);
        std::int64_t total = 0;
        ASSERT_TRUE(run(document::subtotal, total).ok());
    }

    void paid(std::initializer_list<std::int64_t> items) {
        subtotalled(items);
        // Pays exactly what is due with method 1, so the document ends fully paid, with no change
        // to give, and still open.
        ASSERT_TRUE(run(document::pay, 1, open()->totalCents(), std::string()).ok());
    }

    // Counts over everything printed since the test began, not just the last call.
    int linesStartingWith(const std::string& prefix) const {
        int count = 0;
        for (const auto& line : printed) {
            count += line.starts_with(prefix) ? 1 : 0;
        }
        return count;
    }

    DeviceState state = DeviceState::factory();
    std::vector<std::string> printed;
};

// The amounts run 1000 + 500 - 100 = 1400, plus 10 % = 1540. The first payment of 1000 leaves 540
// due, and the second one covers it with 460 of change.
TEST_P(DocumentEngineTest, WholeFlowFromOpenToClose) {
    openAndSell({1000, 500});
    EXPECT_EQ(state.document, kind().document);
    // The discount falls on the item sold last, here the one of 500.
    ASSERT_TRUE(run(document::adjustItem, kDiscount100).ok());
    std::int64_t total = 0;
    ASSERT_TRUE(run(document::subtotal, total).ok());
    EXPECT_EQ(total, 1400);
    ASSERT_TRUE(run(document::adjustSubtotal, AdjustmentRequest{false, true, 1000}).ok());  // +10 %
    EXPECT_EQ(open()->totalCents(), 1540);
    ASSERT_TRUE(run(document::pay, 1, std::int64_t{1000}, std::string("primeira")).ok());
    EXPECT_EQ(open()->phase, ReceiptPhase::Paying);
    // With 1000 of 1540 paid the document must stay open; the next payment would fail if this
    // refusal had altered it.
    expectRefused(Code::PaymentIncomplete, kind().close);
    ASSERT_TRUE(run(document::pay, 2, std::int64_t{1000}, std::string()).ok());
    EXPECT_EQ(open()->phase, ReceiptPhase::Paid);
    ASSERT_TRUE(run(kind().close).ok());

    EXPECT_EQ(state.document, OpenDocument::None);
    EXPECT_FALSE(open().has_value());
    // Closing moves the receipt out of the open slot. It must still be whole in the closed slot,
    // since a later cancellation works from there.
    const Receipt& closed = *(state.*kind().closedSlot);
    EXPECT_EQ(closed.totalCents(), 1540);
    EXPECT_EQ(closed.changeCents(), 460);
    EXPECT_EQ(state.day.totals.lines.payments, 3);  // a payment with a description takes two lines
    // Two payments were printed, but the total and the change belong on the paper once each.
    EXPECT_EQ(linesStartingWith("TOTAL R$"), 1);
    EXPECT_EQ(linesStartingWith("TROCO R$"), 1);
}

TEST_P(DocumentEngineTest, NoDocumentOpen) {
    std::int64_t total = 0;
    expectRefused(Code::InvalidForState, kind().sell, std::int64_t{100});
    expectRefused(Code::InvalidForState, document::subtotal, total);
    expectRefused(Code::InvalidForState, document::adjustItem, kDiscount100);
    expectRefused(Code::InvalidForState, document::adjustSubtotal, kDiscount100);
    expectRefused(Code::InvalidForState, document::pay, 1, std::int64_t{100}, std::string());
    expectRefused(Code::InvalidForState, kind().close);
    // Cancelling steps do not answer InvalidForState like the steps above: with no document they
    // say that there is nothing to cancel, each with its own code.
    expectRefused(Code::NoItemToCancel, document::cancelItem, 1);
    expectRefused(Code::NoItemToCancel, document::cancelLastItem);
    expectRefused(kind().noDiscountToCancel, document::cancelItemAdjustment, true);
    expectRefused(kind().noSurchargeToCancel, document::cancelSubtotalAdjustment, false);
    expectRefused(kind().nothingToCancel, kind().cancel);
}

TEST_P(DocumentEngineTest, AnotherDocumentOpenTakesPrecedence) {
    // The parameters are the addresses of the two constants, so comparing addresses is enough to
    // pick the opposite kind.
    const Kind& other = &kind() == &kFiscal ? kNonFiscal : kFiscal;
    ASSERT_TRUE(run(other.open).ok());
    std::int64_t total = 0;
    expectRefused(Code::InvalidForDocument, kind().open);
    expectRefused(Code::InvalidForDocument, kind().sell, std::int64_t{100});
    expectRefused(Code::InvalidForDocument, document::subtotal, total);
    // The other document is checked first: this call answers NoItemToCancel when nothing is open,
    // and InvalidForDocument here.
    expectRefused(Code::InvalidForDocument, document::cancelLastItem);
    expectRefused(Code::InvalidForDocument, document::cancelSubtotalAdjustment, true);
    expectRefused(Code::InvalidForDocument, kind().cancel);
    // None of the refusals may have closed or replaced the other kind's document.
    EXPECT_EQ(state.document, other.document);
}

TEST_P(DocumentEngineTest, BeforeAnyItem) {
    ASSERT_TRUE(run(kind().open).ok());
    std::int64_t total = 0;
    // With no items the subtotal and the item discount complain of the missing items, while the
    // subtotal adjustment and the payment complain of the missing subtotal.
    expectRefused(Code::BeforeItems, document::subtotal, total);
    expectRefused(Code::BeforeItems, document::adjustItem, kDiscount100);
    expectRefused(kind().onlyAfterSubtotal, document::adjustSubtotal, kDiscount100);
    expectRefused(kind().onlyAfterSubtotal, document::pay, 1, std::int64_t{100}, std::string());
    expectRefused(Code::BeforePayments, kind().close);
    expectRefused(Code::NoItemToCancel, document::cancelLastItem);
}

TEST_P(DocumentEngineTest, AfterTheSubtotal) {
    subtotalled({1000});
    expectRefused(kind().onlyWhileSelling, kind().sell, std::int64_t{100});
    expectRefused(kind().onlyWhileSelling, document::adjustItem, kDiscount100);
    expectRefused(kind().onlyWhileSelling, document::cancelItem, 1);
    expectRefused(kind().onlyWhileSelling, document::cancelLastItem);
    ASSERT_TRUE(run(document::adjustSubtotal, kDiscount100).ok());
    // The item has no discount at all, yet the phase is judged first: the answer is
    // onlyWhileSelling, not noDiscountToCancel.
    expectRefused(kind().onlyWhileSelling, document::cancelItemAdjustment, true);
    // Method 99 does not exist and is refused before any amount is taken, so the 900 still due
    // below is untouched.
    expectRefused(kind().paymentMethodNotFound, document::pay, 99, std::int64_t{100}, std::string());
    expectRefused(Code::InvalidPaidValue, document::pay, 1, std::int64_t{0}, std::string());
    const std::size_t before = printed.size();
    std::int64_t total = 0;
    ASSERT_TRUE(run(document::subtotal, total).ok());  // again: the amount due, nothing printed
    // 1000 less the subtotal discount of 100; the refused payments in between took nothing off.
    EXPECT_EQ(total, 900);
    EXPECT_EQ(printed.size(), before);
}

TEST_P(DocumentEngineTest, AfterFullPayment) {
    paid({1000});
    expectRefused(Code::AfterPayments, kind().sell, std::int64_t{100});
    expectRefused(Code::AfterPayments, document::adjustSubtotal, kSurcharge100);
    expectRefused(Code::AfterPayments, document::cancelSubtotalAdjustment, true);
    expectRefused(Code::PaymentFinished, document::pay, 1, std::int64_t{100}, std::string());
    // A fully paid document can no longer be cancelled while open. It has to be closed first,
    // after which cancel works on the closed one.
    expectRefused(Code::PaymentFinished, kind().cancel);
    EXPECT_TRUE(open().has_value());
}

// Each kind's first refusals of an adjustment: nothing, too much, a second one.
TEST_P(DocumentEngineTest, AdjustmentsRefused) {
    openAndSell({1000});
    expectRefused(kind().nullAdjustment, document::adjustItem, AdjustmentRequest{true, false, 0});
    // One hundredth of a percent of 1000 cents is 0,1 cent, which comes to 0 and so counts as no
    // adjustment at all.
    expectRefused(kind().nullAdjustment, document::adjustItem,
                  AdjustmentRequest{true, true, 1});  // 0,01 % of 10,00
    // A discount equal to the whole item is already too much; something must be left to pay.
    expectRefused(kind().adjustmentRefused, document::adjustItem, AdjustmentRequest{true, false, 1000});
    expectRefused(kind().adjustmentRefused, document::adjustItem, AdjustmentRequest{true, true, 15'000});
    expectRefused(kind().adjustmentRefused, document::adjustItem,
                  AdjustmentRequest{false, false, 10'000'000'000});
    // Half of 1000 leaves 500. It also shows that the refusals above did not mark the item as
    // adjusted, or this call would be refused as a second adjustment.
    ASSERT_TRUE(run(document::adjustItem, AdjustmentRequest{true, true, 5'000}).ok());
    EXPECT_EQ(open()->itemsNetCents(), 500);
    // One adjustment per item, whichever its direction: a surcharge cannot follow a discount. The
    // subtotal keeps the same rule below, with the two the other way round.
    expectRefused(kind().adjustmentDone, document::adjustItem, kSurcharge100);
    std::int64_t total = 0;
    ASSERT_TRUE(run(document::subtotal, total).ok());
    ASSERT_TRUE(run(document::adjustSubtotal, kSurcharge100).ok());
    expectRefused(kind().adjustmentDone, document::adjustSubtotal, kDiscount100);
}

TEST_P(DocumentEngineTest, CancellingAdjustments) {
    openAndSell({1000});
    ASSERT_TRUE(run(document::adjustItem, kDiscount100).ok());
    // The flag must match the adjustment present. Asking for a surcharge when the item has a
    // discount is refused and leaves the discount to be cancelled by the next call.
    expectRefused(kind().noSurchargeToCancel, document::cancelItemAdjustment, false);
    ASSERT_TRUE(run(document::cancelItemAdjustment, true).ok());
    EXPECT_EQ(open()->itemsNetCents(), 1000);
    expectRefused(kind().noDiscountToCancel, document::cancelItemAdjustment, true);
    // Before the subtotal the phase decides, not the lack of an adjustment.
    expectRefused(kind().onlyAfterSubtotal, document::cancelSubtotalAdjustment, false);

    std::int64_t total = 0;
    ASSERT_TRUE(run(document::subtotal, total).ok());
    ASSERT_TRUE(run(document::adjustSubtotal, kSurcharge100).ok());
    expectRefused(kind().noDiscountToCancel, document::cancelSubtotalAdjustment, true);
    ASSERT_TRUE(run(document::cancelSubtotalAdjustment, false).ok());
    EXPECT_EQ(open()->totalCents(), 1000);
    ASSERT_TRUE(run(document::adjustSubtotal, kDiscount100).ok());  // a new one may follow
    EXPECT_EQ(open()->totalCents(), 900);
}

TEST_P(DocumentEngineTest, CancellingItems) {
    openAndSell({1000, 500});
    ASSERT_TRUE(run(document::adjustItem, kSurcharge100).ok());
    // Items are numbered from 1, so with two sold both 3 and 0 fall outside.
    expectRefused(Code::InvalidItemNumber, document::cancelItem, 3);
    expectRefused(Code::InvalidItemNumber, document::cancelItem, 0);
    ASSERT_TRUE(run(document::cancelLastItem).ok());  // the item's surcharge goes with it
    // 1000 + 500 + 100 of surcharge was 1600; cancelling the second item takes off 600.
    EXPECT_EQ(open()->itemsNetCents(), 1000);
    // Does not fall back to item 1: the last item stays the last one sold, even when cancelled.
    expectRefused(kind().lastItemAlreadyCancelled, document::cancelLastItem);
    expectRefused(kind().itemAlreadyCancelled, document::cancelItem, 2);
    ASSERT_TRUE(run(document::cancelItem, 1).ok());
    EXPECT_EQ(open()->itemsNetCents(), 0);
    // 1000 + 500 for the two items; the surcharge of 100 that went with the second is not in the
    // figure.
    EXPECT_EQ(state.day.totals.cancelledCents, kind().countsCancellations ? 1500 : 0);
    std::int64_t total = 0;
    // With each item cancelled the net is 0, and a receipt without value cannot go on to payment.
    expectRefused(Code::NullTotal, document::subtotal, total);
}

TEST_P(DocumentEngineTest, CancelTheOpenDocumentThenTheClosedOne) {
    openAndSell({1000});
    ASSERT_TRUE(run(kind().cancel).ok());
    EXPECT_EQ(state.document, OpenDocument::None);
    EXPECT_FALSE(open().has_value());
    // A document cancelled while open leaves no closed one behind, so a second cancellation finds
    // nothing.
    expectRefused(kind().nothingToCancel, kind().cancel);

    paid({700});
    ASSERT_TRUE(run(kind().close).ok());
    // Read after the close, so that the step of one below is due to the cancellation alone.
    const std::int64_t coo = state.counters.coo;
    ASSERT_TRUE(run(kind().cancel).ok());
    EXPECT_EQ(state.counters.coo, coo + 1);  // the cancellation is a document of its own
    expectRefused(kind().nothingToCancel, kind().cancel);
}

TEST_P(DocumentEngineTest, PaymentPastTheAmountField) {
    subtotalled({1000});
    // One cent more than 99.999.999,99. The outcome differs by kind, so the call is run directly
    // instead of through expectRefused.
    const CallResult result = run(document::pay, 1, std::int64_t{10'000'000'000}, std::string());
    EXPECT_EQ(result.code, kind().takesHugePayment ? Code::Ok : Code::InvalidPaidValue);
}

// Both kinds go through every test above; the names in the table keep their results apart in the
// report.
INSTANTIATE_TEST_SUITE_P(BothKinds, DocumentEngineTest, ::testing::Values(&kFiscal, &kNonFiscal),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace zavro::emu
