// The printer's own time zone. Everything it prints, keeps and exports is its local time in its zone,
// whatever zone the computer it runs on is set to. A new printer keeps Brazil's official time (no
// summer time since 2019: a fixed offset says it); a store made before printers kept a zone keeps
// the zone its times were printed in, the computer's.
#pragma once

#include <ctime>
#include <optional>

namespace zavro::emu {

inline constexpr long kBrazilZoneOffsetSeconds = -3 * 3600;  // UTC-03:00

// The zone the process formats in: the one of the printer whose store it read last.
void usePrinterZone(long offsetSeconds);
long printerZoneOffset();

// The computer's own offset from UTC at a moment.
long hostZoneOffset(std::time_t when);

// The printer's local broken-down time of a moment.
std::tm printerLocalTime(std::time_t when);
// The moment a local date and time of the printer names; nothing for a date that does not exist
// (31/02) or a field out of its range.
std::optional<std::time_t> printerMoment(const std::tm& local);

}  // namespace zavro::emu
