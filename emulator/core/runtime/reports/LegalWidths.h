// What the legal file's narrow fields can say. A sale whose figure would not fit is refused when it
// is made, rather than written into a file that no longer adds up.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zavro::emu::legal {

inline constexpr std::int64_t kEightDigits = 99'999'999;

// The fewest decimals (0 to 3) that say a value kept in thousandths exactly.
inline int exactDecimals(std::int64_t milli) {
    int decimals = 3;
    while (decimals > 0 && milli % 10 == 0) {
        milli /= 10;
        --decimals;
    }
    return decimals;
}

inline std::int64_t inDecimals(std::int64_t milli, int decimals) {
    for (int drop = 3 - decimals; drop > 0; --drop) {
        milli /= 10;
    }
    return milli;
}

// A unit price is written with at least its cents, in eight digits (E15 field 13).
inline int unitPriceDecimals(std::int64_t milli) {
    return std::max(2, exactDecimals(milli));
}

inline bool unitPriceFits(std::int64_t milli) {
    return inDecimals(milli, unitPriceDecimals(milli)) <= kEightDigits;
}

// An item's discount or surcharge, in cents, in eight digits (E15 fields 14 and 15).
inline bool itemAdjustmentFits(std::int64_t cents) {
    return cents <= kEightDigits;
}

}  // namespace zavro::emu::legal
