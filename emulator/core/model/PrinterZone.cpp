/*
 * Converts between moments and the printer's local time with one process-wide offset, which
 * usePrinterZone() sets and both conversions read at each call. Until it is set, the Brazil offset
 * applies.
 */
#include "model/PrinterZone.h"

#include <atomic>

namespace zavro::emu {

namespace {

std::atomic<long>& zoneOffset() {
    static std::atomic<long> offset{kBrazilZoneOffsetSeconds};
    return offset;
}

}  // namespace

void usePrinterZone(long offsetSeconds) {
    zoneOffset() = offsetSeconds;
}

long printerZoneOffset() {
    return zoneOffset();
}

long hostZoneOffset(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local.tm_gmtoff;
}

std::tm printerLocalTime(std::time_t when) {
    // Shifting first lets gmtime_r yield local fields: with an offset of -10800, 12:00 UTC reads
    // 09:00.
    const std::time_t shifted = when + printerZoneOffset();
    std::tm local{};
    gmtime_r(&shifted, &local);
    return local;
}

std::optional<std::time_t> printerMoment(const std::tm& local) {
    std::tm asked = local;
    asked.tm_isdst = 0;
    const std::time_t utc = timegm(&asked);
    // timegm carries a 31/02 over into March: such a date was not a date.
    if (utc == -1 || asked.tm_mday != local.tm_mday || asked.tm_mon != local.tm_mon ||
        asked.tm_year != local.tm_year || asked.tm_hour != local.tm_hour || asked.tm_min != local.tm_min ||
        asked.tm_sec != local.tm_sec) {
        return std::nullopt;
    }
    // timegm read the local fields as UTC, so the offset is taken back out: 09:00 at -10800 is
    // 12:00 UTC.
    return utc - printerZoneOffset();
}

}  // namespace zavro::emu
