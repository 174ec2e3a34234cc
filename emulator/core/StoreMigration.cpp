// Moves a store of the first layout (the state as text sections) to the current one (rows).
#include <string>

#include "Layout1Sections.h"
#include "Store.h"
#include "StoreLayout.h"

namespace zavro::emu {

namespace {

// The journal learns where each entry ends on the tape: the running length of the bodies. Its
// write-once guard is lifted for this one update, inside the same transaction.
constexpr const char* kJournalTapeEnds = R"sql(
ALTER TABLE journal ADD COLUMN tape_end INTEGER NOT NULL DEFAULT 0;
DROP TRIGGER journal_no_update;
UPDATE journal SET tape_end = running.total
  FROM (SELECT id, sum(length(CAST(body AS BLOB))) OVER (ORDER BY id) AS total FROM journal) AS running
  WHERE journal.id = running.id;
CREATE TRIGGER journal_no_update BEFORE UPDATE ON journal
  BEGIN SELECT RAISE(ABORT, 'journal is append-only'); END;
DROP TABLE sections;
UPDATE meta SET value = '2' WHERE key = 'schema';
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

bool Store::migrateFromFirstLayout(std::string& error) {
    Layout1Sections sections;
    Counters counters;
    if (!begin() || !readSections(db_, sections, counters)) {
        execute("ROLLBACK");
        error = "the store of the first layout cannot be read: " + std::string(sqlite3_errmsg(db_));
        return false;
    }
    const DeviceState state = decodeLayout1(sections, counters);
    // The first layout's meta, counters, fiscal memory and journal stay, with their rows.
    bool ok = execute(layout::kStateTables);
    rows_ = std::make_unique<StateRows>(db_);
    ok = ok && execute(kJournalTapeEnds) && rows_->saveWhole(state);
    if (!ok || !commit()) {
        error = "the store of the first layout cannot be moved to the current one: " +
                std::string(sqlite3_errmsg(db_));
        execute("ROLLBACK");
        rows_.reset();
        return false;
    }
    return true;
}

}  // namespace zavro::emu
