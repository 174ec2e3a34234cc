/*
 * Keeps the printer's state in one SQLite file and writes only what changed. A caller loads the
 * state, opens a transaction with begin(), calls save() and the append methods, and ends with
 * commit() or rollback(). savedSections_ and savedCounters_ mirror what this connection last read
 * or wrote; save() compares against them, and rollback() resets them because they may then be
 * ahead of the file. Triggers inside the database enforce the rules on counters, fiscal memory and
 * journal, so a forbidden change shows up as a failed statement. Changes by other processes are
 * noticed through SQLite's data version.
 */
#include "Store.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace zavro::emu {

namespace {

constexpr const char* kMagic = "zavro-emu-store";
// Compared as text with the meta row when a store is opened; any other value is refused.
constexpr const char* kSchemaVersion = "1";

// Counters refuse to go down and the fiscal memory and journal refuse any change, in the file itself.
constexpr const char* kSchema = R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE sections(name TEXT PRIMARY KEY, body TEXT NOT NULL);
CREATE TABLE counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL CHECK(value >= 0));
CREATE TABLE fiscal_memory(crz INTEGER PRIMARY KEY, coo INTEGER NOT NULL, reduced_at INTEGER NOT NULL,
  gross INTEGER NOT NULL, cancelled INTEGER NOT NULL, discount INTEGER NOT NULL, surcharge INTEGER NOT NULL,
  net INTEGER NOT NULL, grand_total INTEGER NOT NULL);
CREATE TABLE journal(id INTEGER PRIMARY KEY AUTOINCREMENT, coo INTEGER NOT NULL, printed_at INTEGER NOT NULL,
  body TEXT NOT NULL);
)sql";

// Kept apart from the tables because factoryReset() drops these triggers and runs this text again.
// The counter guard lets an equal value through: 120 to 120 passes, 120 to 119 aborts.
constexpr const char* kGuards = R"sql(
CREATE TRIGGER counters_never_decrease BEFORE UPDATE ON counters WHEN NEW.value < OLD.value
  BEGIN SELECT RAISE(ABORT, 'counter would decrease'); END;
CREATE TRIGGER fiscal_memory_no_update BEFORE UPDATE ON fiscal_memory
  BEGIN SELECT RAISE(ABORT, 'fiscal memory is write-once'); END;
CREATE TRIGGER fiscal_memory_no_delete BEFORE DELETE ON fiscal_memory
  BEGIN SELECT RAISE(ABORT, 'fiscal memory is write-once'); END;
CREATE TRIGGER journal_no_update BEFORE UPDATE ON journal
  BEGIN SELECT RAISE(ABORT, 'journal is append-only'); END;
CREATE TRIGGER journal_no_delete BEFORE DELETE ON journal
  BEGIN SELECT RAISE(ABORT, 'journal is append-only'); END;
)sql";

// Wipes the data as well as the guards. The triggers must go first, or the deletes on fiscal
// memory and journal would abort. The meta rows stay, so the file is still recognised, and
// clearing sqlite_sequence makes journal ids start at 1 again.
constexpr const char* kDropGuards = R"sql(
DROP TRIGGER counters_never_decrease; DROP TRIGGER fiscal_memory_no_update;
DROP TRIGGER fiscal_memory_no_delete; DROP TRIGGER journal_no_update; DROP TRIGGER journal_no_delete;
DELETE FROM sections; DELETE FROM counters; DELETE FROM fiscal_memory; DELETE FROM journal;
DELETE FROM sqlite_sequence;
)sql";

// The fallback lets a caller tell a failed query from a real zero: open() passes -1 for that,
// while load() is content with 0.
std::int64_t singleInteger(sqlite3* db, const char* sql, std::int64_t fallback) {
    SqliteStatement query(db, sql);
    return query.step() == SQLITE_ROW ? query.integer(0) : fallback;
}

std::string singleText(sqlite3* db, const char* sql) {
    SqliteStatement query(db, sql);
    return query.step() == SQLITE_ROW ? query.text(0) : std::string();
}

// Returns an empty text when the file is a store of ours, else why it is refused.
std::string checkExistingStore(sqlite3* db) {
    // quick_check yields the single row "ok" for a sound file and descriptions of the problems
    // otherwise.
    if (singleText(db, "PRAGMA quick_check") != "ok") {
        return "the store is damaged";
    }
    if (singleText(db, "SELECT value FROM meta WHERE key = 'magic'") != kMagic) {
        return "the file is not an emulator store";
    }
    if (singleText(db, "SELECT value FROM meta WHERE key = 'schema'") != kSchemaVersion) {
        return "the store has an unknown layout";
    }
    return {};
}

}  // namespace

// Takes over the connection; the destructor closes it.
Store::Store(sqlite3* db) : db_(db) {}

Store::~Store() {
    // Statements must go before the connection they belong to.
    dataVersionQuery_ = {};
    begin_ = {};
    commit_ = {};
    rollback_ = {};
    upsertSection_ = {};
    updateCounter_ = {};
    insertJournal_ = {};
    insertFiscalMemory_ = {};
    // With statements still alive, sqlite3_close_v2 would only postpone the close, and
    // createFresh() relies on a completed close before it links the file.
    sqlite3_close_v2(db_);
}

std::unique_ptr<Store> Store::connect(const std::filesystem::path& file, bool create, std::string& error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = "cannot open the store: " + std::string(db != nullptr ? sqlite3_errmsg(db) : "out of memory");
        // SQLite usually hands back a connection even when opening fails, so it must be closed
        // here too; closing null does nothing.
        sqlite3_close_v2(db);
        return nullptr;
    }
    std::unique_ptr<Store> store(new Store(db));
    // Waits up to 5000 ms for a lock held by another process before a statement fails as busy.
    sqlite3_busy_timeout(db, 5000);
    // SQLite may fall back to read-only access when the file is write-protected although
    // read-write was asked for, so a successful open is not proof enough.
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "the store is read-only";
        return nullptr;
    }
    return store;
}

// Runs before the tables exist in a new store, so prepare() may hold only statements that name no
// table. The chain stops at the first failure, which keeps sqlite3_errmsg on the step that went
// wrong.
bool Store::setUp(std::string& error) {
    if (!execute("PRAGMA journal_mode=WAL") || !execute("PRAGMA synchronous=FULL") || !prepare()) {
        error = "cannot set up the store: " + std::string(sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

// A new store is written whole under a name of its own and only then linked into place, so a
// file found at the store's name is always a complete store or something to refuse.
bool Store::createFresh(const std::filesystem::path& file, std::string& error) {
    // The process id keeps two processes that create the store at once from writing to the same
    // temporary file; a leftover with that name is removed first.
    const std::filesystem::path fresh = file.string() + ".new-" + std::to_string(::getpid());
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
    {
        auto store = connect(fresh, true, error);
        if (!store || !store->setUp(error) || !store->writeFactoryState()) {
            if (error.empty()) {
                error = "cannot create the store";
            }
            std::filesystem::remove(fresh, ignored);
            return false;
        }
    }  // closing folds the write-ahead log into the file
    // EEXIST: another process linked its new store first; that one is opened.
    const int failure = ::link(fresh.c_str(), file.c_str()) == 0 ? 0 : errno;
    std::filesystem::remove(fresh, ignored);
    const bool linked = failure == 0 || failure == EEXIST;
    if (!linked) {
        error = "cannot create the store: " + std::string(std::strerror(failure));
    }
    return linked;
}

std::unique_ptr<Store> Store::open(const std::filesystem::path& file, std::string& error) {
    std::error_code ignored;
    // symlink_status looks at the link itself, so a dangling link counts as existing and no new
    // store is created behind it; connect() then refuses it through SQLITE_OPEN_NOFOLLOW.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ignored)) &&
        !createFresh(file, error)) {
        return nullptr;
    }
    auto store = connect(file, false, error);
    if (!store) {
        return nullptr;
    }
    const std::int64_t tables = singleInteger(store->db_, "SELECT count(*) FROM sqlite_master", -1);
    if (tables < 0) {
        error = "the file is not a readable database";
        return nullptr;
    }
    // An empty file is a store that lost its contents, never a new printer.
    error = tables == 0 ? "the file is empty, not an emulator store" : checkExistingStore(store->db_);
    // The checks come before setUp() because switching to WAL mode writes to the file, and a
    // refused file must stay as it is.
    if (!error.empty() || !store->setUp(error)) {
        return nullptr;
    }
    return store;
}

bool Store::execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Store::prepare() {
    dataVersionQuery_ = SqliteStatement(db_, "PRAGMA data_version");
    begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
    commit_ = SqliteStatement(db_, "COMMIT");
    rollback_ = SqliteStatement(db_, "ROLLBACK");
    return dataVersionQuery_.valid() && begin_.valid() && commit_.valid() && rollback_.valid();
}

bool Store::writeFactoryState() {
    if (!begin()) {
        return false;
    }
    const std::string meta =
        std::string("INSERT INTO meta VALUES('magic','") + kMagic + "'),('schema','" + kSchemaVersion + "');";
    // Tables, guards, meta rows and factory state share one transaction, so a failure leaves none
    // of them behind.
    const bool created = execute(kSchema) && execute(kGuards) && execute(meta.c_str());
    savedSections_.clear();
    savedCounters_ = Counters{};
    // Counters are written whole once, so later saves only ever update existing rows.
    for (const auto& field : counterFields()) {
        // No stored counter can be -1, since the table demands values of 0 or more. Every counter
        // therefore differs from its saved value and save() writes it, even when it is 0.
        savedCounters_.*field.member = -1;
    }
    if (!created || !save(DeviceState::factory()) || !commit()) {
        rollback();
        return false;
    }
    return true;
}

bool Store::factoryReset() {
    if (!begin()) {
        return false;
    }
    // The rows are about to be deleted, so the saved copies must be forgotten; otherwise save()
    // would skip sections and counters that happen to equal the factory values.
    savedSections_.clear();
    for (const auto& field : counterFields()) {
        savedCounters_.*field.member = -1;
    }
    if (!execute(kDropGuards) || !execute(kGuards) || !save(DeviceState::factory()) || !commit()) {
        rollback();
        return false;
    }
    return true;
}

std::int64_t Store::dataVersion() {
    const std::int64_t version = dataVersionQuery_.step() == SQLITE_ROW ? dataVersionQuery_.integer(0) : -1;
    // Stepping stops at the first row, which leaves the statement active; the reset ends its read
    // and lets the next call run it afresh.
    dataVersionQuery_.reset();
    return version;
}

// SQLite's data version moves when another connection commits, not for commits made through this
// one. dataVersion_ starts at -1, so the first successful reading counts as a change and triggers
// a load.
bool Store::changedElsewhere() {
    const std::int64_t version = dataVersion();
    const bool changed = version != dataVersion_;
    dataVersion_ = version;
    return changed;
}

bool Store::load(DeviceState& state) {
    StateSections sections;
    SqliteStatement readSections(db_, "SELECT name, body FROM sections");
    int rc = SQLITE_OK;
    while ((rc = readSections.step()) == SQLITE_ROW) {
        sections[readSections.text(0)] = readSections.text(1);
    }
    if (rc != SQLITE_DONE) {
        return false;
    }
    Counters counters;
    SqliteStatement readCounters(db_, "SELECT name, value FROM counters");
    while ((rc = readCounters.step()) == SQLITE_ROW) {
        for (const auto& field : counterFields()) {
            // Rows with an unknown name are ignored, and a counter without a row keeps its
            // default.
            if (readCounters.text(0) == field.name) {
                counters.*field.member = readCounters.integer(1);
            }
        }
    }
    if (rc != SQLITE_DONE) {
        return false;
    }
    // Built aside and assigned only after both reads succeeded, so a failed load leaves the
    // caller's state and the saved copies untouched.
    DeviceState loaded = DeviceState::factory();
    decodeSections(sections, loaded);
    loaded.counters = counters;
    // Counted from the table rather than stored, so it cannot drift from the records themselves.
    loaded.fiscalMemoryRecords = singleInteger(db_, "SELECT count(*) FROM fiscal_memory", 0);
    state = loaded;
    savedSections_ = sections;
    savedCounters_ = counters;
    return true;
}

// BEGIN IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
// halfway through the saves.
bool Store::begin() {
    return begin_.run();
}

bool Store::reloadIfChanged(DeviceState& state) {
    if (!changedElsewhere()) {
        return true;
    }
    // One read transaction, so the sections and counters come from the same commit.
    if (!execute("BEGIN")) {
        return false;
    }
    const bool loaded = load(state);
    execute("COMMIT");
    return loaded;
}

// On failure the transaction is rolled back here, so the saved copies are reset as well.
bool Store::commit() {
    if (commit_.run()) {
        return true;
    }
    rollback();
    return false;
}

void Store::rollback() {
    rollback_.run();
    savedSections_.clear();  // unknown now: write everything next time
    for (const auto& field : counterFields()) {
        savedCounters_.*field.member = -1;
    }
}

// The saved copies are updated row by row, before the commit. After a false return the caller must
// call rollback(), or later saves would skip rows that never reached the file.
bool Store::save(const DeviceState& state) {
    // Prepared on first use, because the tables do not exist yet when prepare() runs on a new
    // store.
    if (!upsertSection_.valid()) {
        upsertSection_ = SqliteStatement(db_,
                                         "INSERT INTO sections(name, body) VALUES(?1, ?2) ON CONFLICT(name) "
                                         "DO UPDATE SET body = excluded.body");
        updateCounter_ = SqliteStatement(db_,
                                         "INSERT INTO counters(name, value) VALUES(?1, ?2) ON CONFLICT(name) "
                                         "DO UPDATE SET value = excluded.value");
    }
    for (const auto& [name, body] : encodeSections(state)) {
        const auto saved = savedSections_.find(name);
        if (saved != savedSections_.end() && saved->second == body) {
            continue;
        }
        if (!upsertSection_.bind(1, name).bind(2, body).run()) {
            return false;
        }
        savedSections_[name] = body;
    }
    for (const auto& field : counterFields()) {
        const std::int64_t value = state.counters.*field.member;
        if (savedCounters_.*field.member == value) {
            continue;
        }
        // The upsert turns into an UPDATE for an existing row, so the guard applies: a value below
        // the stored one makes run() fail and save() return false.
        if (!updateCounter_.bind(1, field.name).bind(2, value).run()) {
            return false;
        }
        savedCounters_.*field.member = value;
    }
    return true;
}

bool Store::appendJournal(std::int64_t coo, std::time_t printedAt, const std::string& text) {
    if (!insertJournal_.valid()) {
        insertJournal_ =
            SqliteStatement(db_, "INSERT INTO journal(coo, printed_at, body) VALUES(?1, ?2, ?3)");
    }
    return insertJournal_.bind(1, coo).bind(2, static_cast<std::int64_t>(printedAt)).bind(3, text).run();
}

// The values are bound by position, so their order must match the columns of fiscal_memory in
// kSchema. crz is the primary key: a second record with the same number is refused.
bool Store::appendFiscalMemory(const FiscalMemoryRecord& record) {
    if (!insertFiscalMemory_.valid()) {
        insertFiscalMemory_ =
            SqliteStatement(db_, "INSERT INTO fiscal_memory VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9)");
    }
    return insertFiscalMemory_.bind(1, record.crz)
        .bind(2, record.coo)
        .bind(3, static_cast<std::int64_t>(record.reducedAt))
        .bind(4, record.grossCents)
        .bind(5, record.cancelledCents)
        .bind(6, record.discountCents)
        .bind(7, record.surchargeCents)
        .bind(8, record.netCents)
        .bind(9, record.grandTotalCents)
        .run();
}

// Both ends are included, and a first number above the last gives an empty list. The columns are
// read in table order, which must also be the member order of FiscalMemoryRecord.
std::vector<FiscalMemoryRecord> Store::fiscalMemory(std::int64_t firstCrz, std::int64_t lastCrz) {
    std::vector<FiscalMemoryRecord> records;
    SqliteStatement query(db_, "SELECT * FROM fiscal_memory WHERE crz BETWEEN ?1 AND ?2 ORDER BY crz");
    query.bind(1, firstCrz).bind(2, lastCrz);
    while (query.step() == SQLITE_ROW) {
        records.push_back({query.integer(0), query.integer(1), static_cast<std::time_t>(query.integer(2)),
                           query.integer(3), query.integer(4), query.integer(5), query.integer(6),
                           query.integer(7), query.integer(8)});
    }
    return records;
}

// The given id itself is left out, so a reader passes the last id it has seen: with entries 1 to
// 5, 3 returns 4 and 5, and 0 returns all.
std::vector<JournalEntry> Store::journalAfter(std::int64_t id) {
    std::vector<JournalEntry> entries;
    SqliteStatement query(db_, "SELECT id, coo, printed_at, body FROM journal WHERE id > ?1 ORDER BY id");
    query.bind(1, id);
    while (query.step() == SQLITE_ROW) {
        entries.push_back(
            {query.integer(0), query.integer(1), static_cast<std::time_t>(query.integer(2)), query.text(3)});
    }
    return entries;
}

JournalStats Store::journalStats() {
    // The cast makes length() count bytes instead of characters: "ção" is 3 characters but 5 bytes
    // in UTF-8. The sum over an empty journal is NULL, which coalesce turns into 0.
    SqliteStatement query(db_, "SELECT count(*), coalesce(sum(length(CAST(body AS BLOB))), 0) FROM journal");
    if (query.step() != SQLITE_ROW) {
        return {};
    }
    return {query.integer(0), query.integer(1)};
}

}  // namespace zavro::emu
