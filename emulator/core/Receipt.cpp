/*
 * Works out a receipt's amounts from its items, adjustments and payments at each call, so there is
 * no stored sum to keep in step.
 */
#include "Receipt.h"

namespace zavro::emu {

std::int64_t ReceiptItem::netCents() const {
    if (fullyCancelled()) {
        return 0;
    }
    // With 1000 gross, 300 cancelled and a signed adjustment of -50, the item counts 650.
    return grossCents - cancelledCents + adjustment.signedCents();
}

std::int64_t Receipt::itemsNetCents() const {
    std::int64_t sum = 0;
    for (const auto& item : items) {
        sum += item.netCents();
    }
    return sum;
}

std::int64_t Receipt::totalCents() const {
    return itemsNetCents() + subtotalAdjustment.signedCents();
}

std::int64_t Receipt::paidCents() const {
    std::int64_t sum = 0;
    for (const auto& payment : payments) {
        sum += payment.cents;
    }
    return sum;
}

std::int64_t Receipt::changeCents() const {
    // Negative while the payments fall short, when there is no change to give.
    const std::int64_t excess = paidCents() - totalCents();
    return excess > 0 ? excess : 0;
}

const ReceiptItem* Receipt::lastItem() const {
    return items.empty() ? nullptr : &items.back();
}

ReceiptItem* Receipt::lastItem() {
    return items.empty() ? nullptr : &items.back();
}

}  // namespace zavro::emu
