// The printer's durable memory: one SQLite file holding state, counters, fiscal memory and journal.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Counters.h"
#include "DeviceState.h"
#include "FiscalMemoryRecord.h"
#include "SqliteStatement.h"
#include "StateCodec.h"

namespace zavro::emu {

struct JournalEntry {
    std::int64_t id = 0;
    std::int64_t coo = 0;
    std::time_t printedAt = 0;
    std::string text;
};

struct JournalStats {
    std::int64_t entries = 0;
    std::int64_t bytes = 0;
};

class Store {
  public:
    // Opens or creates the store. A file that is not an intact store of ours is refused and left as it is.
    static std::unique_ptr<Store> open(const std::filesystem::path& file, std::string& error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // True when another process committed since the last call; cheap, reads shared memory only.
    bool changedElsewhere();

    bool load(DeviceState& state);
    // Outside a transaction: loads again only when another process changed the store.
    bool reloadIfChanged(DeviceState& state);

    bool begin();
    bool commit();
    void rollback();

    // Inside a transaction: writes the sections and counters that differ from what the store holds.
    bool save(const DeviceState& state);
    bool appendJournal(std::int64_t coo, std::time_t printedAt, const std::string& text);
    bool appendFiscalMemory(const FiscalMemoryRecord& record);

    std::vector<FiscalMemoryRecord> fiscalMemory(std::int64_t firstCrz, std::int64_t lastCrz);
    std::vector<JournalEntry> journalAfter(std::int64_t id);
    JournalStats journalStats();

    // Wipes everything back to a factory-fresh printer, in one transaction.
    bool factoryReset();

  private:
    explicit Store(sqlite3* db);
    static std::unique_ptr<Store> connect(const std::filesystem::path& file, bool create, std::string& error);
    static bool createFresh(const std::filesystem::path& file, std::string& error);
    bool setUp(std::string& error);
    bool prepare();
    bool execute(const char* sql);
    bool writeFactoryState();
    std::int64_t dataVersion();

    sqlite3* db_ = nullptr;
    std::int64_t dataVersion_ = -1;
    StateSections savedSections_;
    Counters savedCounters_;
    SqliteStatement dataVersionQuery_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement upsertSection_;
    SqliteStatement updateCounter_;
    SqliteStatement insertJournal_;
    SqliteStatement insertFiscalMemory_;
};

}  // namespace zavro::emu
