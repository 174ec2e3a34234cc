// The fiscal receipt: every step from opening to closing, on a state the caller then commits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/CallResult.h"
#include "runtime/device/Change.h"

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
    bool truncate = true;      // the item total is cut to the cent; otherwise rounded half up
    int quantityDecimals = 3;  // as the quantity was given
};

struct AdjustmentRequest {
    bool discount = true;
    bool percentage = false;
    std::int64_t value = 0;  // cents, or hundredths of a percent
};

namespace receipt {

// What the fiscal receipt does its own way; the steps it shares with the non-fiscal one are the
// document engine's (DocumentEngine.h), run under kFiscalReceiptRules.
CallResult open(Change& change, const Consumer& consumer);
CallResult sellItem(Change& change, const ItemSale& sale);
CallResult cancel(Change& change);
CallResult cancelPartOfItem(Change& change, int number, std::int64_t quantityMilli);
CallResult setMessage(Change& change, const std::vector<std::string>& lines);
CallResult close(Change& change, std::int64_t& totalCents);

}  // namespace receipt

}  // namespace zavro::emu
