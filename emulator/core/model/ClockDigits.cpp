/*
 * Formats moments and calendar days as text or numbers. Both conversions from a moment go through
 * printerLocalTime, so the digits and the day number agree on the date.
 */
#include "model/ClockDigits.h"

#include "model/CalendarDate.h"
#include "model/DecimalText.h"
#include "model/PrinterZone.h"

namespace zavro::emu {

std::string clockDigits(std::time_t when) {
    const std::tm local = printerLocalTime(when);
    return zeroPadded(local.tm_mday, 2) + zeroPadded(local.tm_mon + 1, 2) +
           zeroPadded(local.tm_year + 1900, 4) + zeroPadded(local.tm_hour, 2) + zeroPadded(local.tm_min, 2) +
           zeroPadded(local.tm_sec, 2);
}

std::int64_t calendarDay(std::time_t when) {
    const std::tm local = printerLocalTime(when);
    // tm counts months from 0 and years from 1900, hence the two additions.
    return CalendarDate{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900}.key();
}

std::string formatCalendarDay(std::int64_t day) {
    // Takes the number apart from the right: 20240305 gives 05, 03 and 2024.
    return zeroPadded(day % 100, 2) + "/" + zeroPadded(day / 100 % 100, 2) + "/" +
           zeroPadded(day / 10'000, 4);
}

}  // namespace zavro::emu
