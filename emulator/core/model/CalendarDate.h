// A date of the calendar: as the commands pass it ("DDMMYYYY") and as the core compares dates
// (YYYYMMDD, the number calendarDay gives).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zavro::emu {

struct CalendarDate {
    int day = 1;
    int month = 1;
    int year = 2000;

    // YYYYMMDD, a number that grows with the date.
    std::int64_t key() const { return std::int64_t{year} * 10'000 + month * 100 + day; }

    // A day that exists, from 1900 on: 31/02, or 29/02 of a common year, is none.
    bool real() const;
};

// "DDMMYYYY" when it names a real date, else nothing.
std::optional<CalendarDate> readCalendarDate(std::string_view text);

}  // namespace zavro::emu
