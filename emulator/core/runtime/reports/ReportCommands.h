// The fiscal reports: opening the day, the X reading, the Z reduction and the fiscal-memory reading.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/CallResult.h"
#include "model/FiscalMemoryRecord.h"
#include "runtime/device/Change.h"

namespace zavro::emu::report {

CallResult openDay(Change& change);
CallResult xReading(Change& change);
// Closes the day into a fiscal-memory record; crz receives the new reduction number.
CallResult zReduction(Change& change, std::int64_t& crz);

// The lines of an X reading of the state as it stands, as printed and as saved to a file.
std::vector<std::string> xReadingLines(const DeviceState& state);
// One line per record: "CRZ:0001 COO:000005 DATA:16/12/2025 14:03:07 VB:... GT:...".
std::string fiscalMemoryLine(const FiscalMemoryRecord& record);

}  // namespace zavro::emu::report
