// A range of the fiscal memory and the journal, named by dates, COO numbers or CRZ numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/CallResult.h"
#include "model/Counters.h"
#include "model/FiscalMemoryRecord.h"
#include "store/Store.h"

namespace zavro::emu {

enum class RangeKind { Dates = 0, Coo = 1, Crz = 2 };

struct MemorySelection {
    std::vector<FiscalMemoryRecord> records;
    std::vector<JournalEntry> entries;
};

// Dates are "DDMMYYYY"; numbers have at most six digits; the first end may not pass the last.
// A bad end is reported as field 1 or 2 with 0915 (dates), 0703 (COO) or 0914 (CRZ).
// The ends as numbers, dates as YYYYMMDD.
CallResult rangeEnds(RangeKind kind, const std::string& first, const std::string& last, std::int64_t& from,
                     std::int64_t& to);
// The fiscal-memory records and the journal entries of the range.
// A range by CRZ or COO that starts past the newest reduction or document is refused, with the code of
// its kind and field 1, as one that starts before the first.
CallResult rangeInMemory(RangeKind kind, std::int64_t from, const Counters& counters);

CallResult selectRange(Store& store, RangeKind kind, const std::string& first, const std::string& last,
                       MemorySelection& selection);

// The reductions of the fiscal-memory reading: by dates when both ends are "DDMMYYYY" dates (an
// inverted range is field 1, 0914), otherwise by CRZ numbers as selectRange takes them.
CallResult selectReadingRange(Store& store, const std::string& first, const std::string& last,
                              std::vector<FiscalMemoryRecord>& records);

// The journal's entries of one segment (from 1 on, kJournalSegmentEntries each); 800A past the end.
CallResult selectJournalSegment(Store& store, int segment, std::vector<JournalEntry>& entries);

// The record of the last reduction, or nothing before the first one.
std::optional<FiscalMemoryRecord> lastReduction(Store& store, std::int64_t crz);

// The rows of the sealed days a selection was read from, checked against the chain: empty when they
// hold, else the first that fails, in Portuguese.
std::string sealedDaysFault(Store& store, const MemorySelection& selection);

}  // namespace zavro::emu
