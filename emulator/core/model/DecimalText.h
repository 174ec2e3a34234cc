// Digit texts with an implied number of decimals ("3500" with 3 = 3.500), as the commands pass amounts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zavro::emu {

// The value in units of 10^-target: "20000" with 3 decimals and target 2 gives 2000 (cents).
// Extra decimals beyond the target are cut off. Only digits are accepted; nullopt otherwise, or when
// the text is empty, longer than maxDigits, or decimals lies outside 0..maxDecimals.
std::optional<std::int64_t> parseScaled(std::string_view digits, int decimals, int target,
                                        int maxDecimals = 3, std::size_t maxDigits = 15);

// A positive whole number of at most maxDigits digits ("001" is 1).
std::optional<int> parseWholeNumber(std::string_view digits, std::size_t maxDigits = 6);

// Fixed-width answer fields: the value in digits, zeros on the left.
std::string zeroPadded(std::int64_t value, std::size_t width);

}  // namespace zavro::emu
