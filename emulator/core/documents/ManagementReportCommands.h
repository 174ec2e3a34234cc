// The management report: a free-text document of one of the programmed reports.
#pragma once

#include "CallResult.h"
#include "Change.h"

namespace zavro::emu::management {

CallResult open(Change& change, int reportIndex);
CallResult close(Change& change);

}  // namespace zavro::emu::management
