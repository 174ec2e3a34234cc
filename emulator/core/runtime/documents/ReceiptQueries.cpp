/*
 * Answers item queries from the open receipt or, failing that, the closed one, and derives an
 * item's status from what was cancelled of it. It changes nothing in the state.
 */
#include "runtime/documents/ReceiptQueries.h"

namespace zavro::emu {

const Receipt* latestReceipt(const DeviceState& state) {
    if (state.receipt) {
        return &*state.receipt;
    }
    return state.closedReceipt ? &*state.closedReceipt : nullptr;
}

ItemStatus itemStatus(const ReceiptItem& item) {
    // Tested first, since a cancelled quantity alone would read as partly cancelled.
    if (item.fullyCancelled()) {
        return ItemStatus::Cancelled;
    }
    return item.cancelledQuantityMilli > 0 ? ItemStatus::PartlyCancelled : ItemStatus::Sold;
}

CallResult findItem(const DeviceState& state, int number, const ReceiptItem*& item) {
    const Receipt* receipt = latestReceipt(state);
    if (receipt == nullptr || number < 1 || static_cast<std::size_t>(number) > receipt->items.size()) {
        return CallResult::badField(1, ExecutionCode::InvalidItemNumber);
    }
    // Set only on success; it points into the state's receipt and is valid no longer than that.
    item = &receipt->items[static_cast<std::size_t>(number) - 1];
    return CallResult::success();
}

}  // namespace zavro::emu
