// The electronic journal and the fiscal memory as files: text, binary dumps, segments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/DeviceState.h"
#include "model/FiscalMemoryRecord.h"
#include "store/Store.h"

namespace zavro::emu {

// Journal entries per segment of the segmented download.
inline constexpr std::size_t kJournalSegmentEntries = 64;

// "==== COO 000001 16/12/2025 14:03:07" then the entry's text, for each entry.
std::string journalText(const std::vector<JournalEntry>& entries);

// "ZVMF", layout version 1, record count, then each record's nine fields; all little-endian int64.
std::string fiscalMemoryBinary(const std::vector<FiscalMemoryRecord>& records);
// "ZVMD", layout version 1, entry count, then per entry id, COO, time, text length and the UTF-8 text.
std::string journalBinary(const std::vector<JournalEntry>& entries);

}  // namespace zavro::emu
