/*
 * Turns a pair of typed range ends into fiscal-memory records and journal entries, and works out
 * which sealed days such a selection must be checked against. The text is first parsed into
 * integers that compare in order, so one pair of bounds serves dates, COO and CRZ alike.
 * selectRange then filters the store's records and fetches the journal by those bounds, and
 * sealedDaysFault later derives a CRZ span from the filled selection. A bad end comes back as a
 * CallResult naming the field. No state is kept between calls.
 */
#include "runtime/reports/MemoryRange.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>

#include "model/CalendarDate.h"
#include "model/ClockDigits.h"
#include "model/DecimalText.h"
#include "model/PrinterClock.h"
#include "runtime/reports/JournalExport.h"

namespace zavro::emu {

namespace {

constexpr std::size_t kNumberDigits = 6;

// A day as YYYYMMDD, from "DDMMYYYY".
std::optional<std::int64_t> dayKey(const std::string& text) {
    const auto date = readCalendarDate(text);
    return date ? std::optional(date->key()) : std::nullopt;
}

// Both ends, or the field and code of the first bad one.
CallResult ends(const std::optional<std::int64_t>& first, const std::optional<std::int64_t>& last,
                ExecutionCode invalid) {
    // The first end is judged before the second, so when both are bad the caller hears of field 1.
    // An inverted range counts against field 2; equal ends pass, as a range of one day or one
    // number.
    if (!first) {
        return CallResult::badField(1, invalid);
    }
    if (!last || *last < *first) {
        return CallResult::badField(2, invalid);
    }
    return CallResult::success();
}

// Zero is refused like text that does not parse, so a range by number starts at 1 or later.
std::optional<std::int64_t> number(const std::string& text) {
    const auto value = parseWholeNumber(text, kNumberDigits);
    return value && *value > 0 ? std::optional<std::int64_t>(*value) : std::nullopt;
}

}  // namespace

CallResult rangeEnds(RangeKind kind, const std::string& first, const std::string& last, std::int64_t& from,
                     std::int64_t& to) {
    const bool dates = kind == RangeKind::Dates;
    const auto firstEnd = dates ? dayKey(first) : number(first);
    const auto lastEnd = dates ? dayKey(last) : number(last);
    const ExecutionCode invalid = dates                    ? ExecutionCode::InvalidDateRange
                                  : kind == RangeKind::Coo ? ExecutionCode::InvalidJournalRange
                                                           : ExecutionCode::InvalidCrzRange;
    if (auto valid = ends(firstEnd, lastEnd, invalid); !valid.ok()) {
        return valid;
    }
    // The outputs are written only once both ends have passed, so a refused range leaves the
    // caller's values untouched.
    from = *firstEnd;
    to = *lastEnd;
    return CallResult::success();
}

// Only the start is compared: with counters.crz at 12, a range from 13 is refused, while one from
// 12 to 40 passes. Dates are not checked here.
CallResult rangeInMemory(RangeKind kind, std::int64_t from, const Counters& counters) {
    if (kind == RangeKind::Crz && from > counters.crz) {
        return CallResult::badField(1, ExecutionCode::InvalidCrzRange);
    }
    if (kind == RangeKind::Coo && from > counters.coo) {
        return CallResult::badField(1, ExecutionCode::InvalidJournalRange);
    }
    return CallResult::success();
}

// Records are appended and entries replaced, so the caller should pass an empty selection. A valid
// range that matches nothing still succeeds.
CallResult selectRange(Store& store, RangeKind kind, const std::string& first, const std::string& last,
                       MemorySelection& selection) {
    std::int64_t from = 0;
    std::int64_t to = 0;
    if (auto valid = rangeEnds(kind, first, last, from, to); !valid.ok()) {
        return valid;
    }
    // The journal goes by the documents' rows: each piece with the day, date or COO of its document.
    const auto all = store.fiscalMemory(1, INT64_MAX);
    if (kind == RangeKind::Dates) {
        for (const auto& record : all) {
            if (movementDay(record) >= from && movementDay(record) <= to) {
                selection.records.push_back(record);
            }
        }
        selection.entries = store.journalOfDocuments(Store::DocumentsBy::MovementDate, from, to);
        return CallResult::success();
    }
    // record.coo is the number of the Z itself, so a COO range can yield journal entries and no
    // record when the Z that closed their day lies past its end.
    if (kind == RangeKind::Coo) {
        for (const auto& record : all) {
            if (record.coo >= from && record.coo <= to) {
                selection.records.push_back(record);
            }
        }
        selection.entries = store.journalOfDocuments(Store::DocumentsBy::Coo, from, to);
        return CallResult::success();
    }
    // By CRZ, the days the range's reductions closed; the open day belongs to no reduction yet.
    std::int64_t lastClosed = 0;
    for (const auto& record : all) {
        if (record.crz >= from && record.crz <= to) {
            selection.records.push_back(record);
            lastClosed = record.crz;
        }
    }
    // The journal stops at the last reduction found, not at the typed end: asked for 3 to 9 with 5
    // the newest, it takes the days 3 to 5. Zero means no reduction matched, and the journal is
    // not queried.
    if (lastClosed > 0) {
        selection.entries = store.journalOfDocuments(Store::DocumentsBy::Day, from, lastClosed);
    }
    return CallResult::success();
}

CallResult selectReadingRange(Store& store, const std::string& first, const std::string& last,
                              std::vector<FiscalMemoryRecord>& records) {
    const auto from = dayKey(first);
    const auto to = dayKey(last);
    // One end that is not a date sends both down the CRZ path. "01012025" with "5" is then refused
    // at field 1, because eight digits exceed the six a number may have.
    if (!from || !to) {
        const auto firstCrz = number(first);
        const auto lastCrz = number(last);
        if (auto valid = ends(firstCrz, lastCrz, ExecutionCode::InvalidCrzRange); !valid.ok()) {
            return valid;
        }
        records = store.fiscalMemory(*firstCrz, *lastCrz);
        return CallResult::success();
    }
    if (*from > *to) {
        return CallResult::badField(1, ExecutionCode::InvalidCrzRange);
    }
    for (const auto& record : store.fiscalMemory(1, INT64_MAX)) {
        if (movementDay(record) >= *from && movementDay(record) <= *to) {
            records.push_back(record);
        }
    }
    return CallResult::success();
}

CallResult selectJournalSegment(Store& store, int segment, std::vector<JournalEntry>& entries) {
    const auto size = static_cast<std::int64_t>(kJournalSegmentEntries);
    const std::int64_t first = static_cast<std::int64_t>(segment - 1) * size;
    auto all = store.journalAfter(0);
    const auto count = static_cast<std::int64_t>(all.size());
    // An offset equal to the count would give an empty segment, so it is already past the end; an
    // empty journal therefore fails at segment 1. With segments of 100 and 250 entries, segment 3
    // takes the last 50 and segment 4 fails.
    if (segment < 1 || count <= first) {
        return CallResult::failure(ExecutionCode::NoMoreData);
    }
    entries.assign(all.begin() + first, all.begin() + std::min(count, first + size));
    return CallResult::success();
}

std::optional<FiscalMemoryRecord> lastReduction(Store& store, std::int64_t crz) {
    // A CRZ of zero is the counter before the first Z, so there is nothing to look up.
    if (crz == 0) {
        return std::nullopt;
    }
    auto records = store.fiscalMemory(crz, crz);
    return records.empty() ? std::nullopt : std::optional(records.front());
}

std::string sealedDaysFault(Store& store, const MemorySelection& selection) {
    // The span starts inverted, so a selection that contributes no day leaves from above to, and
    // the store is not asked to check anything. Records of days 3 to 5 with entries of days 2 to 4
    // widen it to 2 to 5.
    std::int64_t from = std::numeric_limits<std::int64_t>::max();
    std::int64_t to = 0;
    const auto take = [&](std::int64_t crz) {
        if (crz > 0) {
            from = std::min(from, crz);
            to = std::max(to, crz);
        }
    };
    if (!selection.records.empty()) {
        take(selection.records.front().crz);
        take(selection.records.back().crz);
    }
    // The entries are in the order printed, and a document's day never goes down along the ids.
    if (!selection.entries.empty()) {
        take(store.dayOfDocument(selection.entries.front().documentId));
        take(store.dayOfDocument(selection.entries.back().documentId));
    }
    return from > to ? std::string() : store.checkSealedDays(from, to);
}

}  // namespace zavro::emu
