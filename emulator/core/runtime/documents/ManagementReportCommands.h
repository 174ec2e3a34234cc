// The management report: a free-text document of one of the programmed reports.
#pragma once

#include "model/CallResult.h"
#include "runtime/device/Change.h"

namespace zavro::emu::management {

CallResult open(Change& change, int reportIndex);
CallResult close(Change& change);

}  // namespace zavro::emu::management
