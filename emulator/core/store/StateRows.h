// The device state as rows of the store: reads it whole, and writes the groups of rows a command
// edited.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/DeviceState.h"
#include "model/RowGroups.h"
#include "store/SqliteStatement.h"
#include "store/ledger/DocumentLedger.h"

namespace zavro::emu {

class StateRows {
  public:
    explicit StateRows(sqlite3* db);

    // Reads every row into `state`; missing rows keep their factory values.
    bool load(DeviceState& state);
    // Inside a transaction: writes the rows of `groups`, and the documents' lines marked unsaved.
    // SQLite leaves a row that already holds its value untouched, so only what changed is written.
    bool save(const DeviceState& state, RowGroup groups);
    // Inside a transaction: writes every row, every line of the documents included.
    bool saveWhole(const DeviceState& state);
    DocumentLedger& ledger() { return ledger_; }

  private:
    struct KeyedValue {
        std::string key;
        std::variant<std::int64_t, std::string_view> value;
    };
    bool upsert(const char* table, const char* keyColumn, const char* valueColumn,
                const std::vector<KeyedValue>& rows);
    bool writeSettings(const DeviceState& state);
    bool writeDevice(const DeviceState& state);
    bool writeCounters(const DeviceState& state);
    bool writeTotals(const DeviceState& state);
    bool dropClearedTotals(const std::vector<KeyedValue>& kept);
    bool writeLists(const DeviceState& state);
    bool writeDocuments(const DeviceState& state);
    bool writeLines(const DeviceState& state, bool whole);
    bool readValues(DeviceState& state);
    bool readTables(DeviceState& state);
    bool readDocuments(DeviceState& state);

    sqlite3* db_;
    // Statements by table and number of rows: a group writes the same rows each time.
    std::map<std::pair<std::string, std::size_t>, SqliteStatement> upserts_;
    std::map<std::size_t, SqliteStatement> dropTotals_;
    DocumentLedger ledger_;
};

}  // namespace zavro::emu
