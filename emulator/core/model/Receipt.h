// A fiscal receipt while it is being issued: items, adjustments, payments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zavro::emu {

// A discount or a surcharge, on an item or on the subtotal; zero cents means none.
struct Adjustment {
    bool discount = true;
    std::int64_t cents = 0;
    std::int64_t percentHundredths = 0;  // the percentage it was asked as; 0 when asked as a value

    bool present() const { return cents > 0; }
    std::int64_t signedCents() const { return discount ? -cents : cents; }

    bool operator==(const Adjustment&) const = default;
};

struct ReceiptItem {
    int number = 0;
    std::string code;
    std::string description;
    std::string unit;
    std::string taxId;
    std::int64_t quantityMilli = 0;
    std::int64_t unitPriceMilli = 0;
    std::int64_t grossCents = 0;
    std::int64_t cancelledQuantityMilli = 0;
    std::int64_t cancelledCents = 0;
    Adjustment adjustment;
    bool truncated = false;     // the total was cut to the cent, else rounded half up; a part cancelled too
    int quantityDecimals = -1;  // as sold (0 to 3); -1 when not kept

    bool fullyCancelled() const { return cancelledQuantityMilli >= quantityMilli; }
    std::int64_t netCents() const;

    bool operator==(const ReceiptItem&) const = default;
};

struct Payment {
    std::string method;
    std::string description;
    std::int64_t cents = 0;

    bool operator==(const Payment&) const = default;
};

// The lines of a receipt added or changed since the store last wrote it, by position: the store
// writes these rows and no others. They are no part of what the receipt holds, so two receipts
// compare equal whatever they mark.
struct UnsavedLines {
    std::vector<std::size_t> items;
    std::vector<std::size_t> payments;
    std::vector<std::size_t> messages;

    bool operator==(const UnsavedLines&) const { return true; }
};

// Selling: items may be added; Totalled: subtotal taken; Paying/Paid: payments under way or complete.
enum class ReceiptPhase : std::uint8_t { Selling = 1, Totalled = 2, Paying = 3, Paid = 4 };

struct Receipt {
    std::int64_t documentId = 0;  // its row among the store's documents
    ReceiptPhase phase = ReceiptPhase::Selling;
    std::int64_t coo = 0;
    std::int64_t ccf = 0;
    std::string consumerId;
    std::string consumerName;
    std::string consumerAddress;
    std::vector<ReceiptItem> items;
    Adjustment subtotalAdjustment;
    std::vector<Payment> payments;
    std::vector<std::string> messageLines;
    UnsavedLines unsaved;

    // Lines are added and changed through these, which mark them for the store.
    ReceiptItem& addItem(ReceiptItem item);
    ReceiptItem& changeItem(std::size_t index);
    ReceiptItem* changeLastItem();  // nullptr when there is no item
    void addPayment(Payment payment);
    // A payment move made after the close: `cents` come off the payments in `from`, the latest
    // first, and go to a payment in `to` put ahead of the rest, so the payment that gave the change
    // stays the last one. The receipt's own rows stay as issued: the move is a document of its own.
    void movePayment(const std::string& from, const std::string& to, std::int64_t cents);
    void addMessageLine(std::string line);

    std::int64_t itemsNetCents() const;
    std::int64_t totalCents() const;  // what the customer owes
    std::int64_t paidCents() const;
    std::int64_t changeCents() const;
    // What the payments in `method` paid, and what they kept: the change comes out of the payment
    // that completed the receipt, which stays the last one.
    std::int64_t paidWith(const std::string& method) const;
    std::int64_t keptBy(const std::string& method) const;
    // Surcharges of the items and the subtotal: they enter gross sales and the GT at the close.
    std::int64_t surchargeCents() const;
    std::int64_t discountCents() const;
    // The total split over the tax rates: each standing item's net value, and the subtotal's
    // adjustment spread in proportion to it, cut towards zero; the cents left over go to the rate
    // with the largest share (the first by id on a tie). The parts add up to totalCents().
    std::map<std::string, std::int64_t> netByTaxRate() const;
    const ReceiptItem* lastItem() const;

    bool operator==(const Receipt&) const = default;
};

// What a later "cancel the last receipt" needs to know about the receipt closed last.
struct LastReceipt {
    bool cancellable = false;  // closed in the open day and not cancelled yet
    std::int64_t coo = 0;
    std::int64_t ccf = 0;
    std::int64_t totalCents = 0;
    bool lastPrinted = false;  // nothing was printed since its close

    bool operator==(const LastReceipt&) const = default;
};

// Whether the non-fiscal receipt closed last is still the last thing printed. Its close marks it
// Closing; the commit of that same call makes it Last, and anything printed later Behind.
enum class NonFiscalPrinted : std::uint8_t { Behind = 0, Closing = 1, Last = 2 };

}  // namespace zavro::emu
