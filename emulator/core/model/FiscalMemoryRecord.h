// One record of the fiscal memory, written once by each Z reduction and never changed.
#pragma once

#include <cstdint>
#include <ctime>

namespace zavro::emu {

struct FiscalMemoryRecord {
    std::int64_t crz = 0;
    std::int64_t coo = 0;
    std::time_t reducedAt = 0;
    std::int64_t grossCents = 0;
    std::int64_t cancelledCents = 0;
    std::int64_t discountCents = 0;
    std::int64_t surchargeCents = 0;
    std::int64_t netCents = 0;
    std::int64_t grandTotalCents = 0;
    // The date of the day the Z closed (YYYYMMDD), which may be before the date it was made on;
    // 0 in records of earlier layouts, whose day is the date of reducedAt.
    std::int64_t movementDay = 0;
};

// How many reductions the memory holds, and from where on it reports that it is running out.
inline constexpr std::int64_t kFiscalMemoryCapacity = 1825;
inline constexpr std::int64_t kFiscalMemoryWarningMargin = 30;

}  // namespace zavro::emu
