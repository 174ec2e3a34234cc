// Setting the printer's own clock, as a technician does: never under a program that holds the port
// or with a document open, and never to before what the printer issued last.
#pragma once

#include <ctime>
#include <optional>

#include "runtime/device/ControlPanel.h"

namespace zavro::emu {

enum class ClockOutcome { Done, PortHeld, DocumentOpen, BeforeLastDocument, Failed };

// The reason in words; empty for Done.
const char* clockRefusal(ClockOutcome outcome);

// Sets the printer's clock to `to`, or back to the host's with nullopt, as an offset from the host's
// time `hostNow` kept in the store.
ClockOutcome setPrinterClock(ControlPanel& panel, std::optional<std::time_t> to, std::time_t hostNow);

// 08:00:00 local time of the date after `printerNow`'s: a time on which a new fiscal day may open,
// since no Z can have closed a date the clock has not reached.
std::time_t nextDayMorning(std::time_t printerNow);

// "YYYY-MM-DD HH:MM:SS" in local time; nullopt for anything else, a 31/02 included.
std::optional<std::time_t> parseClockText(const std::string& text);
std::string clockText(std::time_t when);

}  // namespace zavro::emu
