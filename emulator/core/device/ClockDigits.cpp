/*
 * Writes a moment as day, month, year and time digits, using localtime_r and so the time zone of
 * the process.
 */
#include "ClockDigits.h"

#include "DecimalText.h"

namespace zavro::emu {

std::string clockDigits(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return zeroPadded(local.tm_mday, 2) + zeroPadded(local.tm_mon + 1, 2) +
           zeroPadded(local.tm_year + 1900, 4) + zeroPadded(local.tm_hour, 2) + zeroPadded(local.tm_min, 2) +
           zeroPadded(local.tm_sec, 2);
}

}  // namespace zavro::emu
