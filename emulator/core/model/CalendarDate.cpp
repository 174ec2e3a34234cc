/*
 * Reads an eight-digit date text and accepts it only if the day exists in the Gregorian calendar
 * from 1900 on.
 */
#include "model/CalendarDate.h"

#include <array>

#include "model/DecimalText.h"

namespace zavro::emu {

namespace {

constexpr std::size_t kDateDigits = 8;
constexpr int kFirstYear = 1900;

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int month, int year) {
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

bool CalendarDate::real() const {
    // The month range is tested before daysIn, which uses month - 1 as an index into its table.
    return year >= kFirstYear && month >= 1 && month <= 12 && day >= 1 && day <= daysIn(month, year);
}

std::optional<CalendarDate> readCalendarDate(std::string_view text) {
    const auto digits = parseWholeNumber(text, kDateDigits);
    // The parser also takes shorter texts, so the exact length is checked here.
    if (!digits || text.size() != kDateDigits) {
        return std::nullopt;
    }
    // Splits by place value: 29022024 gives 29, 2902 % 100 = 2 and 2024.
    const CalendarDate date{*digits / 1'000'000, *digits / 10'000 % 100, *digits % 10'000};
    return date.real() ? std::optional(date) : std::nullopt;
}

}  // namespace zavro::emu
