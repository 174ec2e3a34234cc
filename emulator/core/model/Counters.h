// The counters and the grand total a fiscal printer keeps; none of them ever goes down.
#pragma once

#include <cstdint>
#include <span>

namespace zavro::emu {

struct Counters {
    std::int64_t coo = 0;  // operation counter: every document
    std::int64_t ccf = 0;  // fiscal receipts
    std::int64_t gnf = 0;  // non-fiscal documents, X readings included
    std::int64_t grg = 0;  // management reports
    std::int64_t cdc = 0;  // credit/debit vouchers
    std::int64_t crz = 0;  // Z reductions
    std::int64_t cro = 1;  // restarts: a factory-fresh printer has started once
    std::int64_t cfc = 0;  // cancelled fiscal receipts
    std::int64_t lx = 0;   // X readings printed
    std::int64_t grandTotalCents = 0;

    bool operator==(const Counters&) const = default;
};

struct CounterField {
    const char* name;
    std::int64_t Counters::*member;
};

// Every counter with its stored name, in display order.
std::span<const CounterField> counterFields();

}  // namespace zavro::emu
