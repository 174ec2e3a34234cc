// Which receipt the item queries read, and how an item's cancellations show in its status.
#include <gtest/gtest.h>

#include "runtime/documents/ReceiptQueries.h"

namespace zavro::emu {
namespace {

// Builds small receipts by hand and checks which one the item queries read, the open receipt or
// the one closed last, and which status an item's cancelled quantity gives. The helpers fill only
// the items and the fields set here, with quantities in thousandths, so 2000 is two units.
ReceiptItem item(int number, std::int64_t quantityMilli, std::int64_t cancelledMilli) {
    ReceiptItem sold;
    sold.number = number;
    sold.quantityMilli = quantityMilli;
    sold.cancelledQuantityMilli = cancelledMilli;
    return sold;
}

Receipt receiptOf(int items) {
    Receipt receipt;
    for (int number = 1; number <= items; ++number) {
        receipt.items.push_back(item(number, 1000, 0));
    }
    return receipt;
}

TEST(ReceiptQueriesTest, TheOpenReceiptComesBeforeTheOneClosedLast) {
    DeviceState state = DeviceState::factory();
    EXPECT_EQ(latestReceipt(state), nullptr);
    state.closedReceipt = receiptOf(3);
    // Compared by address, so a pointer to an equal copy would fail.
    EXPECT_EQ(latestReceipt(state), &*state.closedReceipt);
    state.receipt = receiptOf(1);
    // The closed receipt is still set at this point, so the open one has to win over it.
    EXPECT_EQ(latestReceipt(state), &*state.receipt);
}

struct FindCase {
    const char* name;
    // -1 leaves the receipt unset, which is not the same as 0, an open receipt without items.
    int openItems;    // -1: no receipt open
    int closedItems;  // -1: none closed
    int number;
    bool found;
};

const FindCase kFinds[] = {
    {"no_receipt_at_all", -1, -1, 1, false},
    {"last_item_of_the_open_receipt", 2, -1, 2, true},
    {"past_the_open_receipt", 2, 5, 3, false},  // the closed receipt is not looked at
    {"item_zero", 2, -1, 0, false},
    {"item_of_the_closed_receipt", -1, 5, 5, true},
};

class FindItemTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindItemTest, FindsTheItemOrBlamesTheNumber) {
    const FindCase& c = GetParam();
    DeviceState state = DeviceState::factory();
    if (c.openItems >= 0) {
        state.receipt = receiptOf(c.openItems);
    }
    if (c.closedItems >= 0) {
        state.closedReceipt = receiptOf(c.closedItems);
    }
    // Starts as null so that the check further down shows that findItem has set it.
    const ReceiptItem* found = nullptr;
    const CallResult result = findItem(state, c.number, found);
    if (!c.found) {
        EXPECT_EQ(result.code, ExecutionCode::InvalidItemNumber);
        EXPECT_EQ(result.field, 1);
        return;
    }
    ASSERT_TRUE(result.ok());
    ASSERT_NE(found, nullptr);
    // Numbers count from one, so item 2 is at index 1 of the list. Comparing the number catches a
    // lookup that is off by one.
    EXPECT_EQ(found->number, c.number);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FindItemTest, ::testing::ValuesIn(kFinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReceiptQueriesTest, ItemStatusFollowsTheCancelledQuantity) {
    EXPECT_EQ(itemStatus(item(1, 2000, 0)), ItemStatus::Sold);
    // Any part short of the whole, here 0.5 of 2 units, counts as partly cancelled.
    EXPECT_EQ(itemStatus(item(1, 2000, 500)), ItemStatus::PartlyCancelled);
    EXPECT_EQ(itemStatus(item(1, 2000, 2000)), ItemStatus::Cancelled);
}

}  // namespace
}  // namespace zavro::emu
