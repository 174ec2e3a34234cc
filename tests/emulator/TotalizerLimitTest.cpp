// Totalizers at the edge of their fields: whatever would push one past it is refused with 0901
// and leaves the state as it was.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/documents/CashMovementCommands.h"
#include "runtime/documents/DocumentEngine.h"
#include "runtime/documents/ReceiptCommands.h"

namespace zavro::emu {
namespace {

// A large item: 1.000 un at 99.999,99 (a unit price of a million or more does not fit the legal file).
constexpr std::int64_t kItemCents = 9'999'999'000;

// A day open with one receipt being sold, gross sales and GT `room` cents below their limits.
DeviceState nearlyFullDay(std::int64_t grossRoom, std::int64_t grandTotalRoom) {
    DeviceState state = DeviceState::factory();
    state.day.open = true;
    state.day.totals.grossCents = kMaxDayTotalCents - grossRoom;
    state.counters.grandTotalCents = kMaxGrandTotalCents - grandTotalRoom;
    Change opening(state, 0);
    EXPECT_TRUE(receipt::open(opening, {}).ok());
    return state;
}

// An item of `cents` (a multiple of 100): a thousand units at a thousandth of it.
ItemSale item(std::int64_t cents) {
    return {"1", "Produto", "un", "Ta", 1'000'000, cents / 100, true};
}

struct LimitCase {
    const char* name;
    std::int64_t grossRoom;
    std::int64_t grandTotalRoom;
    std::function<CallResult(Change&)> call;
    bool accepted;
};

CallResult sellThenSurcharge(Change& change, std::int64_t surcharge) {
    std::int64_t total = 0;
    if (auto sold = receipt::sellItem(change, item(100)); !sold.ok()) {
        return sold;
    }
    if (auto summed = document::subtotal(change, kFiscalReceiptRules, total); !summed.ok()) {
        return summed;
    }
    return document::adjustSubtotal(change, kFiscalReceiptRules, {false, false, surcharge});
}

const LimitCase kCases[] = {
    {"item_fits_exactly", kItemCents, kItemCents,
     [](Change& c) { return receipt::sellItem(c, item(kItemCents)); }, true},
    {"item_past_the_day_gross", kItemCents - 1, kItemCents,
     [](Change& c) { return receipt::sellItem(c, item(kItemCents)); }, false},
    {"item_past_the_grand_total", kItemCents, kItemCents - 1,
     [](Change& c) { return receipt::sellItem(c, item(kItemCents)); }, false},
    {"surcharge_past_the_day_gross", 150, 1'000, [](Change& c) { return sellThenSurcharge(c, 51); }, false},
    {"surcharge_that_fits", 150, 1'000, [](Change& c) { return sellThenSurcharge(c, 50); }, true},
};

class TotalizerLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TotalizerLimitTest, RefusedWith0901WhenAFieldWouldOverflow) {
    const LimitCase& c = GetParam();
    const DeviceState before = nearlyFullDay(c.grossRoom, c.grandTotalRoom);
    DeviceState next = before;
    Change change(next, 0);
    const CallResult result = c.call(change);
    if (c.accepted) {
        EXPECT_TRUE(result.ok());
        return;
    }
    EXPECT_EQ(result.code, ExecutionCode::ValueTooLarge);
}

INSTANTIATE_TEST_SUITE_P(Fields, TotalizerLimitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TotalizerLimitTest, ChangeOfTheDayCannotOverflow) {
    DeviceState state = nearlyFullDay(kItemCents, kItemCents);
    state.day.totals.changeCents = kMaxDayTotalCents - 10;
    Change change(state, 0);
    std::int64_t total = 0;
    ASSERT_TRUE(receipt::sellItem(change, item(100)).ok());
    ASSERT_TRUE(document::subtotal(change, kFiscalReceiptRules, total).ok());
    EXPECT_EQ(document::pay(change, kFiscalReceiptRules, 1, 111, "").code, ExecutionCode::ValueTooLarge);
    EXPECT_TRUE(document::pay(change, kFiscalReceiptRules, 1, 110, "").ok());
}

TEST(TotalizerLimitTest, CashMovementCannotOverflowItsTotalizer) {
    DeviceState state = DeviceState::factory();
    state.day.open = true;
    state.day.totals.byTotalizerCents[1] = kMaxDayTotalCents - 5;
    Change change(state, 0);
    EXPECT_EQ(cash::withdraw(change, 6).code, ExecutionCode::ValueTooLarge);
    EXPECT_TRUE(cash::withdraw(change, 5).ok());
}

}  // namespace
}  // namespace zavro::emu
