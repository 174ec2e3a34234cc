/*
 * Computes a receipt's amounts from its items, payments and adjustments, and edits its lines. No
 * sum is kept: totals, change and tax shares are worked out from the lines at each call, so they
 * follow every edit. The items' net feeds the total, and the total set against the payments gives
 * the change. The add and change methods also record the line's position in `unsaved`;
 * movePayment() does not.
 */
#include "model/Receipt.h"

#include <algorithm>
#include <utility>

namespace zavro::emu {

namespace {

// The product of two 14-digit amounts does not fit 64 bits.
__extension__ typedef __int128 WideCents;

}  // namespace

std::int64_t ReceiptItem::netCents() const {
    // An item cancelled whole counts as zero, so an adjustment still held on it no longer affects
    // any sum.
    if (fullyCancelled()) {
        return 0;
    }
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
    const std::int64_t excess = paidCents() - totalCents();
    return excess > 0 ? excess : 0;
}

std::int64_t Receipt::paidWith(const std::string& method) const {
    std::int64_t sum = 0;
    for (const auto& payment : payments) {
        sum += payment.method == method ? payment.cents : 0;
    }
    return sum;
}

std::int64_t Receipt::keptBy(const std::string& method) const {
    // Only the last payment's method bears the change: on a total of 10000, a cheque of 5000 and
    // then cash of 6000 give 1000 change, so cash kept 5000 and the cheque its full 5000.
    const bool givesChange = !payments.empty() && payments.back().method == method;
    return paidWith(method) - (givesChange ? changeCents() : 0);
}

std::int64_t Receipt::surchargeCents() const {
    std::int64_t sum = subtotalAdjustment.discount ? 0 : subtotalAdjustment.cents;
    for (const auto& item : items) {
        sum += item.fullyCancelled() || item.adjustment.discount ? 0 : item.adjustment.cents;
    }
    return sum;
}

std::int64_t Receipt::discountCents() const {
    std::int64_t sum = subtotalAdjustment.discount ? subtotalAdjustment.cents : 0;
    for (const auto& item : items) {
        sum += item.fullyCancelled() || !item.adjustment.discount ? 0 : item.adjustment.cents;
    }
    return sum;
}

std::map<std::string, std::int64_t> Receipt::netByTaxRate() const {
    std::map<std::string, std::int64_t> shares;
    for (const auto& item : items) {
        if (!item.fullyCancelled()) {
            shares[item.taxId] += item.netCents();
        }
    }
    const std::int64_t base = itemsNetCents();
    const std::int64_t adjustment = subtotalAdjustment.signedCents();
    // Past this check the base is positive, so `shares` has an entry: the division and the use of
    // `largest` below rely on it.
    if (adjustment == 0 || base <= 0) {
        return shares;
    }
    std::int64_t spread = 0;
    auto largest = shares.begin();
    for (auto it = shares.begin(); it != shares.end(); ++it) {
        largest = it->second > largest->second ? it : largest;
    }
    for (auto& [rate, cents] : shares) {
        // With three rates of 1000 each and a discount of 100, each part is -100 * 1000 / 3000 =
        // -33 and `spread` ends at -99; the first rate takes the remaining -1, giving 966, 967 and
        // 967.
        const auto part = static_cast<std::int64_t>(static_cast<WideCents>(adjustment) * cents / base);
        spread += part;
        cents += part;
    }
    largest->second += adjustment - spread;
    return shares;
}

const ReceiptItem* Receipt::lastItem() const {
    return items.empty() ? nullptr : &items.back();
}

ReceiptItem& Receipt::addItem(ReceiptItem item) {
    // The size before the insertion is the new item's position. The reference returned holds only
    // until `items` grows again.
    unsaved.items.push_back(items.size());
    return items.emplace_back(std::move(item));
}

ReceiptItem& Receipt::changeItem(std::size_t index) {
    unsaved.items.push_back(index);
    return items.at(index);
}

ReceiptItem* Receipt::changeLastItem() {
    return items.empty() ? nullptr : &changeItem(items.size() - 1);
}

void Receipt::addPayment(Payment payment) {
    unsaved.payments.push_back(payments.size());
    payments.push_back(std::move(payment));
}

void Receipt::movePayment(const std::string& from, const std::string& to, std::int64_t cents) {
    std::int64_t left = cents;
    for (auto it = payments.rbegin(); it != payments.rend() && left > 0; ++it) {
        if (it->method == from) {
            const std::int64_t taken = std::min(left, it->cents);
            it->cents -= taken;
            left -= taken;
        }
    }
    // The new payment carries the full `cents`, so paidCents() stays the same only if the payments
    // in `from` covered that amount. Inserting in front also shifts the position of every other
    // payment by one.
    payments.insert(payments.begin(), {to, "estorno", cents});
}

void Receipt::addMessageLine(std::string line) {
    unsaved.messages.push_back(messageLines.size());
    messageLines.push_back(std::move(line));
}

}  // namespace zavro::emu
