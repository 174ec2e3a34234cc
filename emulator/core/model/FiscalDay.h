// The sales period between opening the day and its Z reduction, with the day's totalizers.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

#include "model/PrintedLines.h"

namespace zavro::emu {

// The largest amounts the totalizers' fields hold: 14 digits for a day total, 18 for the GT.
inline constexpr std::int64_t kMaxDayTotalCents = 99'999'999'999'999;
inline constexpr std::int64_t kMaxGrandTotalCents = 999'999'999'999'999'999;

struct DayTotals {
    // Every item registered (later cancellations included) and every surcharge of a closed
    // receipt: exactly what the GT grew by over the day.
    std::int64_t grossCents = 0;
    std::int64_t cancelledCents = 0;
    std::int64_t discountCents = 0;
    std::int64_t surchargeCents = 0;
    std::int64_t changeCents = 0;
    std::map<std::string, std::int64_t> byTaxRateCents;  // net sales per tax-rate id
    std::map<int, std::int64_t> byTotalizerCents;        // non-fiscal amounts per totalizer index
    std::int64_t itemsSold = 0;                          // fiscal items registered
    PrintedLines lines;

    // Surcharges are part of the gross sales already.
    std::int64_t netCents() const { return grossCents - cancelledCents - discountCents; }

    bool operator==(const DayTotals&) const = default;
};

struct FiscalDay {
    bool open = false;
    std::time_t openedAt = 0;
    DayTotals totals;
    std::time_t lastReductionAt = 0;  // when the last Z was made; 0 before any
    // The date (YYYYMMDD) of the day the last Z closed; 0 before any, or in a store of an earlier
    // layout, where it is the date of lastReductionAt.
    std::int64_t lastMovementDay = 0;

    bool operator==(const FiscalDay&) const = default;
};

// Whether `cents` more of gross sales still fit the day's gross total and the GT.
inline bool grossFits(const DayTotals& totals, std::int64_t grandTotalCents, std::int64_t cents) {
    return cents <= kMaxDayTotalCents - totals.grossCents && cents <= kMaxGrandTotalCents - grandTotalCents;
}

}  // namespace zavro::emu
