// The sales period between opening the day and its Z reduction, with the day's totalizers.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

#include "PrintedLines.h"

namespace zavro::emu {

struct DayTotals {
    std::int64_t grossCents = 0;  // every item registered, later cancellations included
    std::int64_t cancelledCents = 0;
    std::int64_t discountCents = 0;
    std::int64_t surchargeCents = 0;
    std::int64_t changeCents = 0;
    std::map<std::string, std::int64_t> byTaxRateCents;  // net sales per tax-rate id
    std::map<int, std::int64_t> byTotalizerCents;        // non-fiscal amounts per totalizer index
    std::int64_t itemsSold = 0;                          // fiscal items registered
    PrintedLines lines;

    std::int64_t netCents() const { return grossCents - cancelledCents - discountCents + surchargeCents; }
};

struct FiscalDay {
    bool open = false;
    std::time_t openedAt = 0;
    DayTotals totals;
};

}  // namespace zavro::emu
