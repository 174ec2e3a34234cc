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
    bool save(const DeviceState& state, const WrittenRows& written);
    // Inside a transaction: writes every row, every line of the documents included.
    bool saveWhole(const DeviceState& state);
    DocumentLedger& ledger() { return ledger_; }

    // A table of keys and values, by the names its column table gives.
    struct KeyValueTable {
        std::string_view table;
        std::string_view key;
        std::string_view value;
    };

  private:
    struct KeyedValue {
        std::string key;
        std::variant<std::int64_t, std::string_view> value;
    };
    // Keys from `from` up to (not including) `to`; empty for the whole table.
    struct KeyRange {
        std::string_view from;
        std::string_view to;
    };
    bool changedRows(const KeyValueTable& in, std::vector<KeyedValue>& rows, const KeyRange& range,
                     std::vector<const KeyedValue*>& changed, std::vector<std::string>& stale);
    bool put(const KeyValueTable& into, const std::vector<const KeyedValue*>& rows);
    bool upsert(const KeyValueTable& into, const std::vector<const KeyedValue*>& rows);
    bool writeMovedCounters(const DeviceState& state, const std::vector<std::string_view>& names);
    bool writeMovedTotals(const DeviceState& state, const std::vector<std::string>& keys);
    bool writeChanged(const KeyValueTable& into, std::vector<KeyedValue>& rows, const KeyRange& range = {},
                      std::vector<std::string>* stale = nullptr);
    bool writeSettings(const DeviceState& state);
    bool writeDevice(const DeviceState& state);
    bool writeCounters(const DeviceState& state);
    bool writeTotals(const DeviceState& state);
    bool dropClearedTotals(const std::vector<std::string>& stale);
    bool writeLists(const DeviceState& state);
    bool writeDocuments(const DeviceState& state);
    bool writeLines(const DeviceState& state, bool whole);
    bool readValues(DeviceState& state);
    bool readTables(DeviceState& state);
    bool readDocuments(DeviceState& state);

    sqlite3* db_;
    // The writes by table and number of rows, the reads by table and whether over a range of keys.
    std::map<std::pair<std::string, std::size_t>, SqliteStatement> upserts_;
    std::map<std::string, SqliteStatement> updates_;
    std::map<std::pair<std::string, bool>, SqliteStatement> selects_;
    SqliteStatement dropTotal_;
    DocumentLedger ledger_;
};

}  // namespace zavro::emu
