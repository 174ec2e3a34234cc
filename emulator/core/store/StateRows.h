// The device state as rows of the store: reads it whole, and writes only the rows that changed.
#pragma once

#include <sqlite3.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "DeviceState.h"
#include "SqliteStatement.h"
#include "ledger/DocumentLedger.h"

namespace zavro::emu {

class StateRows {
  public:
    explicit StateRows(sqlite3* db);

    // Reads every row into `state` (missing rows keep their factory values) and remembers it as
    // what the file holds.
    bool load(DeviceState& state);
    // Inside a transaction: writes the rows where `state` differs from what the file holds. A sale
    // writes its item row and the totals it moved, nothing else.
    bool save(const DeviceState& state);
    // Inside a transaction, on empty state tables: writes every row.
    bool saveWhole(const DeviceState& state);

    // What the file holds as of the last load or commit; valid while known().
    const DeviceState& held() const { return held_; }
    bool known() const { return known_; }
    // The transaction was committed: what was written is now what the file holds.
    void committed() { written_ = false; }
    // The transaction was rolled back: if rows were written, what the file holds is unknown now.
    void rolledBack();
    // A reduction went into the fiscal memory within the transaction.
    void fiscalMemoryGrew();
    DocumentLedger& ledger() { return ledger_; }

  private:
    bool write(const DeviceState& state, bool whole);
    bool writeValues(const DeviceState& state, bool whole);
    bool writeDisplay(const DeviceState& state, bool whole);
    bool writeCounters(const DeviceState& state, bool whole);
    bool writeTotals(const DeviceState& state, bool whole);
    bool putTotals(const std::vector<std::pair<std::string, std::int64_t>>& rows);
    bool writeTables(const DeviceState& state, bool whole);
    bool writeDocuments(const DeviceState& state, bool whole);
    bool readValues(DeviceState& state);
    bool readTables(DeviceState& state);
    bool readDocuments(DeviceState& state);

    sqlite3* db_;
    DeviceState held_;
    bool known_ = false;
    bool written_ = false;
    SqliteStatement putSetting_;
    SqliteStatement putDeviceValue_;
    static constexpr std::size_t kTotalsPerStatement = 16;
    std::array<SqliteStatement, kTotalsPerStatement> putTotals_;  // by number of rows
    SqliteStatement dropTotal_;
    SqliteStatement putCounter_;
    DocumentLedger ledger_;
};

}  // namespace zavro::emu
