// A moment as the queries write it: DDMMYYYYHHMMSS in the printer's local time.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace zavro::emu {

std::string clockDigits(std::time_t when);
// The printer's calendar date of a moment as YYYYMMDD, a number that grows with the date.
std::int64_t calendarDay(std::time_t when);
// A calendar date YYYYMMDD as DD/MM/YYYY.
std::string formatCalendarDay(std::int64_t day);

}  // namespace zavro::emu
