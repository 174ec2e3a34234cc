// Moves a store of an earlier layout to the current one, in one transaction: the first (the state as
// text sections), the second (rows, with the GT among the counters), the third (rows, with counters
// that could still be removed), the fourth (the GT among the totals, Z records without their
// movement date, items without their rounding) and the fifth (only the open and the last closed
// documents kept as rows, the rest as printed text). Each then becomes a ledger.
#include <string>
#include <vector>

#include "model/PrinterZone.h"
#include "store/Layout1Sections.h"
#include "store/LedgerMove.h"
#include "store/Store.h"
#include "store/StoreConsistency.h"
#include "store/StoreLayout.h"
#include "store/chain/ChainedTables.h"
#include "store/tables/StoreTables.h"

namespace zavro::emu {

namespace {

// The journal moves into the current layout's table, each entry learning where it ends on the tape:
// the running length of the bodies. The old table goes with its guards, and the guards are made
// again on the new one, inside the same transaction.
constexpr const char* kOldJournalAside = R"sql(
ALTER TABLE journal RENAME TO journal_first;
DROP TRIGGER journal_no_update;
DROP TRIGGER journal_no_delete;
)sql";
constexpr const char* kJournalCopied = R"sql(
INSERT INTO journal(id, coo, printed_at, body, tape_end) SELECT id, coo, printed_at, body,
  sum(length(CAST(body AS BLOB))) OVER (ORDER BY id) FROM journal_first ORDER BY id;
DROP TABLE journal_first;
DROP TABLE sections;
)sql";

// The second layout's day totals become the totals; its GT is among the counters already.
constexpr const char* kDayTotalsRenamed = R"sql(
ALTER TABLE day_totals RENAME TO totals;
)sql";

// Every earlier layout's counters get the guard that also refuses a counter renamed away.
constexpr const char* kOldCounterUpdateGuardGone = R"sql(
DROP TRIGGER IF EXISTS counters_never_decrease;
)sql";

bool readSections(sqlite3* db, Layout1Sections& sections, Counters& counters) {
    SqliteStatement readSections(db, "SELECT name, body FROM sections");
    int rc = SQLITE_OK;
    while ((rc = readSections.step()) == SQLITE_ROW) {
        sections[readSections.text(0)] = readSections.text(1);
    }
    if (rc != SQLITE_DONE) {
        return false;
    }
    SqliteStatement readCounters(db, "SELECT name, value FROM counters");
    while ((rc = readCounters.step()) == SQLITE_ROW) {
        for (const auto& field : counterFields()) {
            if (readCounters.text(0) == field.name) {
                counters.*field.member = readCounters.integer(1);
            }
        }
    }
    return rc == SQLITE_DONE;
}

}  // namespace

bool Store::moveToCurrentLayout(std::string& error) {
    if (!begin()) {
        error = "the store of an earlier layout cannot be locked: " + std::string(sqlite3_errmsg(db_));
        return false;
    }
    // Another process (the panel, a second program) may have moved it while this one waited.
    const std::string version = singleText(db_, "SELECT value FROM meta WHERE key = 'schema'");
    if (version == layout::kCurrentVersion) {
        return commit();
    }
    // The counters' guards are the last step of every move, once the GT is among the counters.
    const bool ledger = version == layout::kSixthVersion || version == layout::kSeventhVersion;
    const bool hasRemovalGuards =
        version == layout::kFourthVersion || version == layout::kFifthVersion || ledger;
    const bool hasMovementDates = version == layout::kFifthVersion || ledger;
    if (!moveTables(version) || (!hasMovementDates && !execute(layout::kMovementDateColumn)) ||
        (!hasRemovalGuards && !execute(layout::kCounterRemovalGuards)) ||
        !execute(kOldCounterUpdateGuardGone) || !execute(layout::kCounterUpdateGuard) ||
        (version != layout::kFirstVersion && !ledger && !moveToLedger(db_)) ||
        !execute(layout::kChainedRecords) || !chainEveryRow() || !markCurrentLayout()) {
        error = "the store of layout " + version +
                " cannot be moved to the current one: " + std::string(sqlite3_errmsg(db_));
        rollback();
        rows_.reset();
        return false;
    }
    // A moved store must hold together like any other; if not, the move is undone.
    if (error = storeInconsistency(db_); !error.empty()) {
        rollback();
        rows_.reset();
        return false;
    }
    if (!commit()) {
        error = "the store of layout " + version + " cannot be moved to the current one: the commit failed";
        rows_.reset();
        return false;
    }
    return true;
}

// Each earlier layout goes straight to the current one's tables.
bool Store::moveTables(const std::string& version) {
    if (version == layout::kFirstVersion) {
        return moveFirstLayout();
    }
    if (version == layout::kSecondVersion) {
        return execute(kDayTotalsRenamed) && execute(layout::kItemRoundingColumn);
    }
    if (version == layout::kFifthVersion) {
        return true;
    }
    if (version == layout::kSixthVersion) {
        return execute(layout::kAdjustmentPercentColumns) && execute(layout::kQuantityDecimalsColumn) &&
               execute(layout::chainedLedgerSql().c_str());
    }
    if (version == layout::kSeventhVersion) {
        return execute(layout::kQuantityDecimalsColumn) && execute(layout::chainedLedgerSql().c_str());
    }
    return (version == layout::kThirdVersion || version == layout::kFourthVersion) &&
           execute(layout::kGrandTotalAmongCounters) && execute(layout::kItemRoundingColumn);
}

// The sections are decoded and written as rows; meta, the counters, the fiscal memory and the
// journal stay, with their rows.
bool Store::moveFirstLayout() {
    Layout1Sections sections;
    Counters counters;
    if (!readSections(db_, sections, counters)) {
        return false;
    }
    DeviceState state = decodeLayout1(sections, counters);
    // Its times were printed in the computer's zone, before printers kept one.
    state.settings.zoneOffsetSeconds = hostZoneOffset(std::time(nullptr));
    if (!execute(tables::stateTablesSql().c_str()) || !execute(kOldJournalAside) ||
        !execute(layout::kEarlierJournalTable) || !execute(kJournalCopied) ||
        !execute(layout::kJournalGuards) || !moveToLedger(db_, &state)) {
        return false;
    }
    rows_ = std::make_unique<StateRows>(db_);
    return rows_->saveWhole(state);
}

// Every row the earlier layout issued is chained at the move, table by table in the order of its
// key, and the move is sealed; then the guards of the current layout are made, in place of every
// earlier one.
bool Store::chainEveryRow() {
    std::vector<std::string> triggers;
    SqliteStatement query(db_, "SELECT name FROM sqlite_master WHERE type = 'trigger'");
    while (query.step() == SQLITE_ROW) {
        triggers.push_back(query.text(0));
    }
    query.reset();
    for (const auto& trigger : triggers) {
        if (!execute(("DROP TRIGGER \"" + trigger + "\"").c_str())) {
            return false;
        }
    }
    chain_->setHead({});
    for (const ChainedTable& table : chainedTables()) {
        const std::string name(table.name);
        const std::string sql =
            "UPDATE " + name + " SET chain = zavro_chain('" + name + "', " + table.columns + ")";
        if (!execute(sql.c_str())) {
            return false;
        }
    }
    const std::int64_t crz =
        std::stoll("0" + singleText(db_, "SELECT value FROM counters WHERE name = 'CRZ'"));
    return seal(crz) && makeGuards();
}

bool Store::markCurrentLayout() {
    const std::string sql =
        std::string("UPDATE meta SET value = '") + layout::kCurrentVersion + "' WHERE key = 'schema'";
    return execute(sql.c_str());
}

}  // namespace zavro::emu
