// The benchmarks' year of a busy till, built small: every kind of document is in it, each day is
// reduced on its own date, and the figures hold as an auditor reads them.
#include <sqlite3.h>

#include <map>
#include <string>

#include "FiguresAudit.h"
#include "InterfaceFixture.h"
#include "YearFixture.h"
#include "model/IssuedKind.h"
#include "runtime/device/Device.h"

namespace {

// Rows of a query whose first column is a text and second a number.
std::map<std::string, std::int64_t> countsOf(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::map<std::string, std::int64_t> counts;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW) {
            counts[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] =
                sqlite3_column_int64(query, 1);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return counts;
}

class YearFixtureTest : public InterfaceTest {};

// Enough receipts a day for each of the day's rarer documents (a voucher reversed, a receipt and
// a non-fiscal receipt cancelled after their close) to come once.
constexpr bench::YearSize kSmallYear{2, 80, 2};

TEST_F(YearFixtureTest, BuildsEveryKindOfDocumentOnDaysOfTheirOwn) {
    std::string error;
    ASSERT_TRUE(bench::buildYear(folder_.path(), kSmallYear, error, [] { return testClockTime(); })) << error;
    const auto file = folder_.path() / zavro::emu::kStoreFileName;

    const auto kinds = countsOf(file, "SELECT kind, count(*) FROM documents GROUP BY kind");
    for (const auto& row : zavro::emu::issuedKinds()) {
        const std::string kind(row.stored);
        if (row.kind != zavro::emu::IssuedKind::Earlier) {
            EXPECT_GT(kinds.count(kind) ? kinds.at(kind) : 0, 0) << kind;
        }
    }
    EXPECT_EQ(kinds.at("receipt"), kSmallYear.days * kSmallYear.receiptsPerDay);
    EXPECT_EQ(kinds.at("z_reduction"), kSmallYear.days);
    const auto dates = countsOf(file, "SELECT movement_date, crz FROM fiscal_memory");
    EXPECT_EQ(dates, (std::map<std::string, std::int64_t>{{"20250102", 1}, {"20250103", 2}}));
    const auto items = countsOf(file,
                                "SELECT 'items', count(*) FROM document_items WHERE document_id IN "
                                "(SELECT id FROM documents WHERE kind = 'receipt')");
    EXPECT_EQ(items.at("items"), kSmallYear.days * kSmallYear.receiptsPerDay * kSmallYear.itemsPerReceipt);

    // The port is left closed with the year reduced; opened again, the figures hold.
    openPort();
    zavro::emu::audit::FiguresAudit audit;
    EXPECT_EQ(audit.observe(), std::vector<std::string>{});
}

}  // namespace
