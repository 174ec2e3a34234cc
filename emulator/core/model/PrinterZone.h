// The printer's own time zone. Everything it prints, keeps and exports is its local time in this zone,
// whatever zone the computer it runs on is set to. Brazil's official time has had no summer time
// since 2019: a fixed offset says it.
#pragma once

#include <ctime>
#include <optional>

namespace zavro::emu {

inline constexpr long kPrinterZoneOffsetSeconds = -3 * 3600;  // UTC-03:00

// The printer's local broken-down time of a moment.
std::tm printerLocalTime(std::time_t when);
// The moment a local date and time of the printer names; nothing for a date that does not exist
// (31/02) or a field out of its range.
std::optional<std::time_t> printerMoment(const std::tm& local);

}  // namespace zavro::emu
