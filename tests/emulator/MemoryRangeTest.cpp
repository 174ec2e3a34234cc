// Ranges of the memories as the core selects them: the fiscal-memory reading by dates or CRZ, the
// journal's segments and the last reduction.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "model/PrinterZone.h"
#include "runtime/reports/JournalExport.h"
#include "runtime/reports/MemoryRange.h"
#include "store/Store.h"

namespace zavro::emu {
namespace {

constexpr std::int64_t kJournalEntries = 70;  // one full segment and part of a second

// Gives the UTC moment of noon on a date in the printer's zone. timegm reads the fields as if they
// were UTC, and subtracting the zone's offset then turns local time into UTC: with an offset of
// minus three hours, 12:00 becomes 15:00. Noon keeps the moment well away from either end of the
// day.
std::time_t noonOf(int day, int month, int year) {
    std::tm local{};
    local.tm_mday = day;
    // std::tm counts months from 0 and years from 1900, so January 2025 is stored as 0 and 125.
    local.tm_mon = month - 1;
    local.tm_year = year - 1900;
    local.tm_hour = 12;
    return timegm(&local) - kBrazilZoneOffsetSeconds;
}

// Three reductions (10, 11 and 15 January 2025) and 70 journal entries.
class MemoryRangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        store_ = Store::open(folder_.path() / "printer.sqlite", error);
        ASSERT_TRUE(store_) << error;
        DeviceState state = DeviceState::factory();
        // The counters agree with the rows added below: the last reduction is number 3 and the
        // last document number 70.
        state.counters.crz = 3;
        state.counters.coo = kJournalEntries;
        ASSERT_TRUE(store_->begin());
        ASSERT_TRUE(store_->save(state, RowGroup::Counters));
        // Indexed by CRZ less one. The gap from the 12th to the 14th is what the case of dates
        // without a reduction selects from.
        const std::time_t days[] = {noonOf(10, 1, 2025), noonOf(11, 1, 2025), noonOf(15, 1, 2025)};
        for (std::int64_t crz = 1; crz <= 3; ++crz) {
            // The last value grows with the CRZ, 100, 200 and 300, so a test can tell from the
            // grand total which record it was given.
            ASSERT_TRUE(
                store_->appendFiscalMemory({crz, crz * 10, days[crz - 1], 100, 0, 0, 0, 100, 100 * crz}, {}));
        }
        for (std::int64_t coo = 1; coo <= kJournalEntries; ++coo) {
            // The journal entry is tied to its document by the id returned here, so the document
            // has to be issued first. An id of 0 means it was not.
            const std::int64_t id = store_->issueDocument({IssuedKind::Receipt, coo, 1, 20250110, days[0]});
            ASSERT_NE(id, 0);
            ASSERT_TRUE(store_->appendJournal(coo, id, days[0], "DOC " + std::to_string(coo)));
        }
        ASSERT_TRUE(store_->commit());
    }

    // Members are destroyed in reverse order, so the store goes before the folder that holds its
    // file. Keep them declared in this order.
    TempFolder folder_;
    std::unique_ptr<Store> store_;
};

struct ReadingCase {
    const char* name;
    const char* first;
    const char* last;
    std::vector<std::int64_t> crzs;  // what is selected when accepted
    // Otherwise the end that is blamed: 1 for the first, 2 for the last.
    int badField;                    // 0: accepted
};

// Two dates select by day, while a date beside a short number is read as two CRZ numbers. Inverted
// dates blame the first end but inverted CRZ numbers the last. A valid range that holds no
// reduction is accepted and gives an empty list.
const ReadingCase kReadings[] = {
    {"two_dates", "10012025", "11012025", {1, 2}, 0},
    {"dates_without_a_reduction_between", "12012025", "14012025", {}, 0},
    {"inverted_dates_blame_the_first", "11012025", "10012025", {}, 1},
    {"crz_numbers", "2", "3", {2, 3}, 0},
    {"crz_zero", "0", "3", {}, 1},
    {"inverted_crz_blame_the_last", "3", "2", {}, 2},
    {"last_not_a_number", "1", "x", {}, 2},
    {"a_date_and_a_number_are_crz", "10012025", "3", {}, 1},
};

class ReadingRangeTest : public MemoryRangeTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(ReadingRangeTest, SelectsOrBlamesAnEnd) {
    const ReadingCase& c = GetParam();
    std::vector<FiscalMemoryRecord> records;
    const CallResult result = selectReadingRange(*store_, c.first, c.last, records);
    if (c.badField != 0) {
        // The code is the same for ends given as dates: the inverted dates of the table are also
        // answered with InvalidCrzRange.
        EXPECT_EQ(result.code, ExecutionCode::InvalidCrzRange);
        EXPECT_EQ(result.field, c.badField);
        return;
    }
    ASSERT_TRUE(result.ok());
    std::vector<std::int64_t> crzs;
    for (const auto& record : records) {
        crzs.push_back(record.crz);
    }
    // Comparing the vectors checks the order as well as the selection: lower CRZ numbers come
    // first.
    EXPECT_EQ(crzs, c.crzs);
}

INSTANTIATE_TEST_SUITE_P(Ends, ReadingRangeTest, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemoryRangeTest, JournalSegmentsRunOutWithNoMoreData) {
    std::vector<JournalEntry> first;
    ASSERT_TRUE(selectJournalSegment(*store_, 1, first).ok());
    // ASSERT, because front() on an empty vector would be undefined; the check of the second
    // segment protects back() in the same way.
    ASSERT_EQ(first.size(), kJournalSegmentEntries);
    EXPECT_EQ(first.front().coo, 1);
    std::vector<JournalEntry> second;
    ASSERT_TRUE(selectJournalSegment(*store_, 2, second).ok());
    // The second segment holds what is left of the 70 entries. The test needs a segment size of at
    // least 35 and below 70, so that segment 2 is not empty and segment 3 is.
    ASSERT_EQ(second.size(), kJournalEntries - static_cast<std::int64_t>(kJournalSegmentEntries));
    EXPECT_EQ(second.back().coo, kJournalEntries);
    std::vector<JournalEntry> third;
    EXPECT_EQ(selectJournalSegment(*store_, 3, third).code, ExecutionCode::NoMoreData);
    // Segments count from 1, and 0 is answered like a segment past the end.
    EXPECT_EQ(selectJournalSegment(*store_, 0, third).code, ExecutionCode::NoMoreData);
    EXPECT_TRUE(third.empty());
}

TEST_F(MemoryRangeTest, LastReductionIsTheRecordOfTheCurrentCrz) {
    // With the counter at 0 there has been no reduction, so there is none to return even though
    // the store holds records.
    EXPECT_FALSE(lastReduction(*store_, 0));
    const auto last = lastReduction(*store_, 3);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->grandTotalCents, 300);
    // A counter without a record of its own gives nothing; the newest record is not returned in
    // its place.
    EXPECT_FALSE(lastReduction(*store_, 4));
}

// A range by dates takes only days that exist, the end that names none blamed.
TEST(DateRangeEndsTest, RefuseADayTheMonthDoesNotHave) {
    struct Case {
        const char* first;
        const char* last;
        int badField;  // 0: accepted
    };
    // 2024 is a leap year, so 29 February is accepted there and refused in 2025. In 31 April to 1
    // May only the first end is wrong. A range of a single day, with both ends equal, is valid.
    const Case cases[] = {
        {"01022024", "29022024", 0}, {"01022025", "29022025", 2}, {"01022025", "31022025", 2},
        {"31042025", "01052025", 1}, {"31122025", "31122025", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " to " + c.last);
        std::int64_t from = 0;
        std::int64_t to = 0;
        const CallResult result = rangeEnds(RangeKind::Dates, c.first, c.last, from, to);
        // The field is read only from a refusal; an accepted range counts as 0, the table's own
        // mark for it.
        EXPECT_EQ(result.ok() ? 0 : result.field, c.badField);
        if (c.badField != 0) {
            EXPECT_EQ(result.code, ExecutionCode::InvalidDateRange);
        }
    }
}

}  // namespace
}  // namespace zavro::emu
