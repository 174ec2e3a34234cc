// What the item queries read: the receipt they look at and how each of its items stands.
#pragma once

#include "model/CallResult.h"
#include "model/DeviceState.h"
#include "model/Receipt.h"

namespace zavro::emu {

enum class ItemStatus { Sold = 0, Cancelled = 1, PartlyCancelled = 2 };

// The receipt being issued, else the fiscal receipt closed last; null before the first.
const Receipt* latestReceipt(const DeviceState& state);
ItemStatus itemStatus(const ReceiptItem& item);
// Item `number` (from 1) of the latest receipt; refused as field 1 with 0A16 when there is none.
CallResult findItem(const DeviceState& state, int number, const ReceiptItem*& item);

}  // namespace zavro::emu
