// How full the fiscal memory is: the level the fiscal word and the memory-state query report.
#pragma once

#include <cstdint>

#include "model/FiscalMemoryRecord.h"

namespace zavro::emu {

enum class FiscalMemoryLevel { Normal = 0, RunningOut = 1, Full = 2 };

// Running out from kFiscalMemoryWarningMargin records before the capacity on; full at it.
FiscalMemoryLevel fiscalMemoryLevel(std::int64_t records);
// The reductions that still fit; never negative.
std::int64_t fiscalMemoryRoom(std::int64_t records);

}  // namespace zavro::emu
