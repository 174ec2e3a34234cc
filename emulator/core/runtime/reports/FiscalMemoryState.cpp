/*
 * Compares a record count with the fixed capacity: the level turns Full exactly when the room
 * reaches zero, and a count past the capacity still gives zero room.
 */
#include "runtime/reports/FiscalMemoryState.h"

#include <algorithm>

namespace zavro::emu {

FiscalMemoryLevel fiscalMemoryLevel(std::int64_t records) {
    if (records >= kFiscalMemoryCapacity) {
        return FiscalMemoryLevel::Full;
    }
    return records >= kFiscalMemoryCapacity - kFiscalMemoryWarningMargin ? FiscalMemoryLevel::RunningOut
                                                                         : FiscalMemoryLevel::Normal;
}

std::int64_t fiscalMemoryRoom(std::int64_t records) {
    return std::max<std::int64_t>(0, kFiscalMemoryCapacity - records);
}

}  // namespace zavro::emu
