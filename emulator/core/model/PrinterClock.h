// The printer's own clock and the fiscal day's date: when it may issue, and which day a Z closes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "model/ClockDigits.h"
#include "model/DeviceState.h"
#include "model/FiscalMemoryRecord.h"

namespace zavro::emu {

// The printer's time: the host's clock moved by the offset a technician set.
inline std::time_t printerTime(std::time_t hostTime, const Settings& settings) {
    return hostTime + static_cast<std::time_t>(settings.clockOffsetSeconds);
}

// When the printer last issued anything. Stores of earlier layouts did not keep it: the times they
// did keep stand in for it.
inline std::time_t lastIssuedAt(const DeviceState& state) {
    return std::max(
        {state.lastPrintedAt, state.lastDocument.at, state.day.openedAt, state.day.lastReductionAt});
}

// The date a fiscal day belongs to: the date it was opened on (its movement date).
inline std::int64_t movementDay(const FiscalDay& day) {
    return calendarDay(day.openedAt);
}

// The movement date of the last Z, 0 before any.
inline std::int64_t lastMovementDay(const FiscalDay& day) {
    if (day.lastMovementDay != 0 || day.lastReductionAt == 0) {
        return day.lastMovementDay;
    }
    return calendarDay(day.lastReductionAt);
}

inline std::int64_t movementDay(const FiscalMemoryRecord& record) {
    return record.movementDay != 0 ? record.movementDay : calendarDay(record.reducedAt);
}

// The day is open and the clock has passed its date: only its Z may be issued now.
inline bool reductionPending(const DeviceState& state, std::time_t now) {
    return state.day.open && calendarDay(now) > movementDay(state.day);
}

}  // namespace zavro::emu
