// Lines of the 48-column paper roll: centring, two-sided lines, amounts, dates.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace zavro::emu {

inline constexpr std::size_t kTapeColumns = 48;

// Width in characters of a UTF-8 text (code points, which is what the printer counts).
std::size_t displayWidth(std::string_view text);
// Cuts a UTF-8 text to at most `columns` characters without splitting one.
std::string fitColumns(std::string_view text, std::size_t columns = kTapeColumns);

std::string centred(std::string_view text);
std::string leftRight(std::string_view left, std::string_view right);
std::string separator(char fill = '-');

// "1.234,56": thousands grouped, two decimals, minus sign first.
std::string formatMoney(std::int64_t cents);
// Quantities with three decimals: "1,000".
std::string formatQuantity(std::int64_t milli);
// "16/12/2025 14:03:07" in local time.
std::string formatDateTime(std::time_t when);

}  // namespace zavro::emu
