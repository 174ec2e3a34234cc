// The fiscal receipt: every step from opening to closing, on a state the caller then commits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CallResult.h"
#include "Change.h"

namespace zavro::emu {

struct Consumer {
    std::string id;  // CPF or CNPJ digits, may be empty
    std::string name;
    std::string address;
};

struct ItemSale {
    std::string code;
    std::string description;
    std::string unit;
    std::string taxId;
    std::int64_t quantityMilli = 0;
    std::int64_t unitPriceMilli = 0;
    bool truncate = true;  // the item total is cut to the cent; otherwise rounded half up
};

struct AdjustmentRequest {
    bool discount = true;
    bool percentage = false;
    std::int64_t value = 0;  // cents, or hundredths of a percent
};

namespace receipt {

CallResult open(Change& change, const Consumer& consumer);
CallResult sellItem(Change& change, const ItemSale& sale);
// Ends the item phase, as the printer's subtotal key does, and gives the amount due.
CallResult subtotal(Change& change, std::int64_t& totalCents);
CallResult adjustItem(Change& change, const AdjustmentRequest& request);
CallResult adjustSubtotal(Change& change, const AdjustmentRequest& request);
CallResult pay(Change& change, int methodIndex, std::int64_t cents, const std::string& description);
CallResult cancel(Change& change);
CallResult cancelItem(Change& change, int number);
CallResult cancelLastItem(Change& change);
CallResult cancelPartOfItem(Change& change, int number, std::int64_t quantityMilli);
CallResult cancelItemAdjustment(Change& change, bool discount);
CallResult cancelSubtotalAdjustment(Change& change, bool discount);
CallResult setMessage(Change& change, const std::vector<std::string>& lines);
CallResult close(Change& change, std::int64_t& totalCents);

}  // namespace receipt

}  // namespace zavro::emu
