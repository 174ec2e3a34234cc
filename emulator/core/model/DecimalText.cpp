/*
 * Converts between digit texts and whole numbers without floating point. Parsing rejects signs,
 * spaces and empty text before any arithmetic, and the digit limits keep the sums within their
 * integer types.
 */
#include "model/DecimalText.h"

#include <algorithm>

namespace zavro::emu {

namespace {

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::int64_t power10(int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

}  // namespace

std::optional<std::int64_t> parseScaled(std::string_view digits, int decimals, int target, int maxDecimals,
                                        std::size_t maxDigits) {
    if (!allDigits(digits) || digits.size() > maxDigits || decimals < 0 || decimals > maxDecimals) {
        return std::nullopt;
    }
    std::int64_t raw = 0;
    for (const char c : digits) {
        raw = raw * 10 + (c - '0');  // at most 15 digits: no overflow
    }
    // Scales by the difference in decimals: "3509" with 3 decimals and target 2 gives 350, the
    // last digit cut, while "5" with 0 decimals gives 500.
    return decimals >= target ? raw / power10(decimals - target) : raw * power10(target - decimals);
}

// The value builds up in an int, so a caller raising maxDigits must stay within its range; nine
// digits still fit in 32 bits.
std::optional<int> parseWholeNumber(std::string_view digits, std::size_t maxDigits) {
    if (!allDigits(digits) || digits.size() > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string zeroPadded(std::int64_t value, std::size_t width) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    // The minus sign counts towards the width: -5 at width 4 becomes "-005". A value already wider
    // is returned whole, never cut, so 12345 at width 4 keeps five digits.
    if (digits.size() + (negative ? 1 : 0) < width) {
        digits.insert(0, width - digits.size() - (negative ? 1 : 0), '0');
    }
    return negative ? "-" + digits : digits;
}

}  // namespace zavro::emu
