#include "store/Store.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "store/ReadOnlyConnection.h"
#include "store/ReadTransaction.h"
#include "store/StoreConsistency.h"
#include "store/StoreLayout.h"
#include "store/WritableFolder.h"
#include "store/ledger/LedgerTables.h"
#include "store/tables/StoreTables.h"

namespace zavro::emu {

namespace {

std::int64_t singleInteger(sqlite3* db, const char* sql, std::int64_t fallback) {
    SqliteStatement query(db, sql);
    return query.step() == SQLITE_ROW ? query.integer(0) : fallback;
}

// Every row the printer keeps is small, and a sale changes one in each of three tables: with pages of
// 1 KiB each page the commit writes (and checksums, and flushes) is a quarter of the default.
// Set before the first table; a store made with other pages keeps them.
constexpr const char* kPageSize = "PRAGMA page_size=1024";

// SQLite folds the log back into the store every 1000 pages by default: 4 MiB in its default pages,
// but only 1 MiB in ours, so a checkpoint (and its flush of the store file) would come every 330
// sales. A checkpoint writes each changed page once, however often it changed, and then flushes the
// store file: with twice the log it comes half as often, so fewer sales wait for one. A longer log
// costs every commit more: a sale writes the same three pages, and each frame's entry in the log's
// index goes in by linear probing past the earlier frames of its page. 2000 pages (667 sales) gave
// about the slowest sales of 4000 for a quarter of the extra probing.
constexpr const char* kCheckpointPages = "PRAGMA wal_autocheckpoint=2000";

// The layout version of an intact store of ours, or empty with `error` saying why it is refused.
std::string layoutOf(sqlite3* db, std::string& error) {
    if (singleText(db, "PRAGMA quick_check") != "ok") {
        error = "the store is damaged";
        return {};
    }
    if (singleText(db, "SELECT value FROM meta WHERE key = 'magic'") != layout::kMagic) {
        error = "the file is not an emulator store";
        return {};
    }
    std::string version = singleText(db, "SELECT value FROM meta WHERE key = 'schema'");
    if (!layout::isKnownVersion(version)) {
        error = "the store has an unknown layout";
        return {};
    }
    return version;
}

// The layout of the store at `file`, read through a connection that cannot write: a store that is
// then refused is left exactly as it was, its write-ahead log included (a read-only connection never
// folds the log into the file). A store of the current layout must also hold together.
std::string checkedLayout(const std::filesystem::path& file, std::string& error) {
    sqlite3* db = openReadOnly(file, error);
    if (db == nullptr) {
        return {};
    }
    std::string version;
    const std::int64_t tables = singleInteger(db, "SELECT count(*) FROM sqlite_master", -1);
    if (tables < 0) {
        error = "the file is not a readable database";
    } else if (tables == 0) {
        // An empty file is a store that lost its contents, never a new printer.
        error = "the file is empty, not an emulator store";
    } else {
        version = layoutOf(db, error);
    }
    if (version == layout::kCurrentVersion) {
        error = storeInconsistency(db);
        if (!error.empty()) {
            version.clear();
        }
    }
    sqlite3_close_v2(db);
    return version;
}

}  // namespace

Store::Store(sqlite3* db) : db_(db) {}

Store::~Store() {
    if (!foldLogOnClose_) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    // Statements must go before the connection they belong to.
    rows_.reset();
    dataVersionQuery_ = {};
    beginRead_ = {};
    begin_ = {};
    commit_ = {};
    rollback_ = {};
    insertJournal_ = {};
    insertFiscalMemory_ = {};
    journalEnd_ = {};
    sqlite3_close_v2(db_);
}

std::unique_ptr<Store> Store::connect(const std::filesystem::path& file, bool create, std::string& error) {
    sqlite3* db = nullptr;
    // The library's calls come from one thread, one at a time, and the connection is the store's
    // alone: SQLite's own lock around every use of it would only cost each call its time.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOFOLLOW |
                      SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = "cannot open the store: " + std::string(db != nullptr ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    std::unique_ptr<Store> store(new Store(db));
    sqlite3_busy_timeout(db, 5000);
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = isImmutable(file) ? "the store is immutable (chattr +i); lift it with chattr -i"
                                  : "the store is read-only";
        store->foldLogOnClose_ = false;
        return nullptr;
    }
    return store;
}

bool Store::setUp(std::string& error) {
    const std::string journalMode = singleText(db_, "PRAGMA journal_mode=WAL");
    if (journalMode.empty() || !execute("PRAGMA synchronous=FULL") || !execute(kCheckpointPages) ||
        !prepare()) {
        error = "cannot set up the store: " + std::string(sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

// A new store is written whole under a name of its own and only then linked into place, so a
// file found at the store's name is always a complete store or something to refuse.
bool Store::createFresh(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path fresh = file.string() + ".new-" + std::to_string(::getpid());
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
    {
        auto store = connect(fresh, true, error);
        if (!store || !store->execute(kPageSize) || !store->execute("PRAGMA journal_mode=WAL") ||
            !store->writeFactoryState()) {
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
    // The store needs its folder for the write-ahead log: say so rather than what SQLite makes of it.
    if (error = unwritableFolder(file.parent_path()); !error.empty()) {
        return nullptr;
    }
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ignored)) &&
        !createFresh(file, error)) {
        return nullptr;
    }
    const std::string version = checkedLayout(file, error);
    if (version.empty()) {
        return nullptr;
    }
    auto store = connect(file, false, error);
    if (!store) {
        return nullptr;
    }
    if (!store->setUp(error) || (version != layout::kCurrentVersion && !store->moveToCurrentLayout(error)) ||
        !store->addLookupIndexes(error)) {
        store->foldLogOnClose_ = false;
        return nullptr;
    }
    if (!store->rows_) {
        store->rows_ = std::make_unique<StateRows>(store->db_);
    }
    return store;
}

bool Store::addLookupIndexes(std::string& error) {
    if (!execute(ledger::kLookupIndexesSql)) {
        error = "cannot index the store: " + std::string(sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool Store::execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Store::prepare() {
    dataVersionQuery_ = SqliteStatement(db_, "PRAGMA data_version");
    beginRead_ = SqliteStatement(db_, "BEGIN");
    begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
    commit_ = SqliteStatement(db_, "COMMIT");
    rollback_ = SqliteStatement(db_, "ROLLBACK");
    return dataVersionQuery_.valid() && beginRead_.valid() && begin_.valid() && commit_.valid() &&
           rollback_.valid();
}

bool Store::writeFactoryState() {
    const std::string meta = std::string("INSERT INTO meta VALUES('magic','") + layout::kMagic +
                             "'),('schema','" + layout::kCurrentVersion + "');";
    if (!execute("BEGIN IMMEDIATE") || !execute(layout::currentTablesSql().c_str()) || !makeGuards() ||
        !execute(meta.c_str())) {
        execute("ROLLBACK");
        return false;
    }
    rows_ = std::make_unique<StateRows>(db_);
    if (!rows_->saveWhole(DeviceState::factory()) || !execute("COMMIT")) {
        execute("ROLLBACK");
        return false;
    }
    return true;
}

bool Store::makeGuards() {
    return execute(layout::currentGuardsSql().c_str());
}

bool Store::factoryReset() {
    if (!begin()) {
        return false;
    }
    tapeEnd_ = -1;
    if (!execute(layout::kWipe) || !makeGuards() || !rows_->saveWhole(DeviceState::factory()) || !commit()) {
        rollback();
        return false;
    }
    return true;
}

std::int64_t Store::dataVersion() {
    const std::int64_t version = dataVersionQuery_.step() == SQLITE_ROW ? dataVersionQuery_.integer(0) : -1;
    dataVersionQuery_.reset();
    return version;
}

// Inside a change the version read when it began holds: nobody else can commit meanwhile.
std::int64_t Store::currentVersion() {
    return transactionVersion_ >= 0 ? transactionVersion_ : dataVersion();
}

bool Store::changedElsewhere() {
    const std::int64_t version = currentVersion();
    const bool changed = version != dataVersion_;
    dataVersion_ = version;
    return changed;
}

bool Store::load(DeviceState& state) {
    const ReadTransaction read(this);
    if (!read.ok()) {
        return false;
    }
    state.fiscalMemoryRecords = singleInteger(db_, "SELECT count(*) FROM fiscal_memory", 0);
    heldVersion_ = currentVersion();
    return rows_->load(state);
}

bool Store::begin() {
    if (!begin_.run()) {
        return false;
    }
    transactionVersion_ = dataVersion();
    return true;
}

// Outside a transaction the data version is read in a read transaction of its own, the cheapest
// look SQLite documents; only when it moved are the rows read, in a transaction of their own.
bool Store::reloadIfChanged(DeviceState& state) {
    if (!changedElsewhere()) {
        return true;
    }
    if (!load(state)) {
        dataVersion_ = -1;  // the next look tries again
        return false;
    }
    dataVersion_ = heldVersion_;  // `state` is as new as the commit it was read from
    return true;
}

bool Store::beginRead() {
    return beginRead_.run();
}

void Store::endRead() {
    if (!commit_.run()) {
        rollback_.run();
    }
}

// This connection's own commit leaves the data version as it was, so what was last looked at and
// loaded stays current: the next look reloads nothing.
bool Store::commit() {
    if (commit_.run()) {
        transactionVersion_ = -1;
        return true;
    }
    rollback();
    return false;
}

void Store::rollback() {
    rollback_.run();
    transactionVersion_ = -1;
    tapeEnd_ = -1;
}

bool Store::save(const DeviceState& state, const WrittenRows& written) {
    return rows_->save(state, written);
}

bool Store::saveWhole(const DeviceState& state) {
    return rows_->saveWhole(state);
}

std::int64_t Store::issueDocument(const IssuedDocument& document) {
    return rows_->ledger().issue(document);
}

std::int64_t Store::documentOfCoo(std::int64_t coo) {
    return rows_->ledger().idOfCoo(coo);
}

bool Store::writePayment(std::int64_t id, std::size_t position, const Payment& payment) {
    return rows_->ledger().writePayment(id, position, payment);
}

bool Store::closeDocument(std::int64_t id, const DocumentClose& close) {
    return rows_->ledger().close(id, close);
}

bool Store::appendJournal(std::int64_t coo, std::int64_t documentId, std::time_t printedAt,
                          const std::string& text) {
    if (!insertJournal_.valid()) {
        // The id is left unbound (NULL): SQLite gives the next one.
        insertJournal_ = SqliteStatement(db_, tables::kJournal.insertSql());
    }
    using tables::JournalColumn;
    const auto at = [](JournalColumn column) { return tables::TableOf<JournalColumn>::bindAt(column); };
    const std::int64_t end = journalTapeEnd() + static_cast<std::int64_t>(text.size());
    if (!insertJournal_.bind(at(JournalColumn::Coo), coo)
             .bind(at(JournalColumn::PrintedAt), static_cast<std::int64_t>(printedAt))
             .bindLasting(at(JournalColumn::Body), text)
             .bind(at(JournalColumn::TapeEnd), end)
             .bind(at(JournalColumn::DocumentId), documentId)
             .run()) {
        return false;
    }
    tapeEnd_ = end;
    return true;
}

bool Store::appendFiscalMemory(const FiscalMemoryRecord& record,
                               const std::vector<std::pair<std::string, std::int64_t>>& totalizers) {
    if (!insertFiscalMemory_.valid()) {
        insertFiscalMemory_ = SqliteStatement(db_, tables::kFiscalMemory.insertSql());
    }
    using tables::FiscalMemoryColumn;
    const auto at = [](FiscalMemoryColumn column) {
        return tables::TableOf<FiscalMemoryColumn>::bindAt(column);
    };
    return rows_->ledger().writeZ(record.crz, totalizers) &&
           insertFiscalMemory_.bind(at(FiscalMemoryColumn::Crz), record.crz)
               .bind(at(FiscalMemoryColumn::Coo), record.coo)
               .bind(at(FiscalMemoryColumn::ReducedAt), static_cast<std::int64_t>(record.reducedAt))
               .bind(at(FiscalMemoryColumn::Gross), record.grossCents)
               .bind(at(FiscalMemoryColumn::Cancelled), record.cancelledCents)
               .bind(at(FiscalMemoryColumn::Discount), record.discountCents)
               .bind(at(FiscalMemoryColumn::Surcharge), record.surchargeCents)
               .bind(at(FiscalMemoryColumn::Net), record.netCents)
               .bind(at(FiscalMemoryColumn::GrandTotal), record.grandTotalCents)
               .bind(at(FiscalMemoryColumn::MovementDate), record.movementDay)
               .run();
}

std::vector<FiscalMemoryRecord> Store::fiscalMemory(std::int64_t firstCrz, std::int64_t lastCrz) {
    std::vector<FiscalMemoryRecord> records;
    using tables::FiscalMemoryColumn;
    SqliteStatement query(db_, tables::kFiscalMemory.selectSql("WHERE crz BETWEEN ?1 AND ?2 ORDER BY crz"));
    query.bind(1, firstCrz).bind(2, lastCrz);
    const auto column = [&](FiscalMemoryColumn c) {
        return query.integer(tables::TableOf<FiscalMemoryColumn>::readAt(c));
    };
    while (query.step() == SQLITE_ROW) {
        records.push_back({column(FiscalMemoryColumn::Crz), column(FiscalMemoryColumn::Coo),
                           static_cast<std::time_t>(column(FiscalMemoryColumn::ReducedAt)),
                           column(FiscalMemoryColumn::Gross), column(FiscalMemoryColumn::Cancelled),
                           column(FiscalMemoryColumn::Discount), column(FiscalMemoryColumn::Surcharge),
                           column(FiscalMemoryColumn::Net), column(FiscalMemoryColumn::GrandTotal),
                           column(FiscalMemoryColumn::MovementDate)});
    }
    return records;
}

namespace {

// The entry of a select of whole journal rows, at its current row.
JournalEntry entryOf(const SqliteStatement& query) {
    using tables::JournalColumn;
    const auto at = [](JournalColumn column) { return tables::TableOf<JournalColumn>::readAt(column); };
    return {query.integer(at(JournalColumn::Id)),
            query.integer(at(JournalColumn::Coo)),
            static_cast<std::time_t>(query.integer(at(JournalColumn::PrintedAt))),
            query.text(at(JournalColumn::Body)),
            query.integer(at(JournalColumn::TapeEnd)),
            query.integer(at(JournalColumn::DocumentId))};
}

// The entries of a select of whole journal rows.
std::vector<JournalEntry> journalEntries(SqliteStatement& query) {
    std::vector<JournalEntry> entries;
    while (query.step() == SQLITE_ROW) {
        entries.push_back(entryOf(query));
    }
    return entries;
}

}  // namespace

std::vector<JournalEntry> Store::journalAfter(std::int64_t id) {
    SqliteStatement query(db_, tables::kJournal.selectSql("WHERE id > ?1 ORDER BY id"));
    query.bind(1, id);
    return journalEntries(query);
}

std::vector<JournalEntry> Store::journalOfDocuments(DocumentsBy by, std::int64_t first, std::int64_t last) {
    const char* column = by == DocumentsBy::Day            ? "day"
                         : by == DocumentsBy::MovementDate ? "movement_date"
                                                           : "coo";
    SqliteStatement span(
        db_, std::string("SELECT coalesce(min(id), 0), coalesce(max(id), 0) FROM documents WHERE ") + column +
                 " BETWEEN ?1 AND ?2");
    span.bind(1, first).bind(2, last);
    if (span.step() != SQLITE_ROW || span.integer(0) == 0) {
        return {};  // no document in the span (ids start at 1)
    }
    // Only the journal's pieces from the span's first document to its last are read, not all of it.
    SqliteStatement query(db_, tables::kJournal.selectSql(
                                   std::string("WHERE id BETWEEN ?3 AND ?4 AND document_id IN (SELECT id "
                                               "FROM documents WHERE ") +
                                   column + " BETWEEN ?1 AND ?2) ORDER BY id"));
    query.bind(1, first)
        .bind(2, last)
        .bind(3, firstJournalIdFrom(span.integer(0)))
        .bind(4, firstJournalIdFrom(span.integer(1) + 1) - 1);
    return journalEntries(query);
}

// The journal's document ids never go down along its ids: a binary search over the ids, each step
// one seek by the primary key, finds the first piece of a document of `documentId` or later (one
// past the last piece when there is none).
std::int64_t Store::firstJournalIdFrom(std::int64_t documentId) {
    SqliteStatement bounds(db_, "SELECT coalesce(min(id), 1), coalesce(max(id), 0) + 1 FROM journal");
    if (bounds.step() != SQLITE_ROW) {
        return 0;
    }
    std::int64_t low = bounds.integer(0);
    std::int64_t high = bounds.integer(1);
    SqliteStatement piece(db_, "SELECT document_id FROM journal WHERE id >= ?1 ORDER BY id LIMIT 1");
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        piece.reset();
        piece.bind(1, middle);
        if (piece.step() != SQLITE_ROW || piece.integer(0) >= documentId) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

std::vector<JournalEntry> Store::journalPastTape(std::int64_t tapeLength) {
    // Each entry ends further along the tape than the one before, so those past its end are the
    // newest: read back from the last one to the first that ends within the tape, not the whole
    // journal.
    SqliteStatement query(db_, tables::kJournal.selectSql("ORDER BY id DESC"));
    std::vector<JournalEntry> entries;
    while (query.step() == SQLITE_ROW) {
        JournalEntry entry = entryOf(query);
        if (entry.tapeEnd <= tapeLength) {
            break;
        }
        entries.push_back(std::move(entry));
    }
    std::reverse(entries.begin(), entries.end());
    return entries;
}

// Kept between calls while no other process changed the store; a rollback forgets it.
std::int64_t Store::journalTapeEnd() {
    const ReadTransaction read(this);  // the version and the end it vouches for, from one commit
    const std::int64_t version = currentVersion();
    if (tapeEnd_ >= 0 && tapeEndVersion_ == version) {
        return tapeEnd_;
    }
    if (!journalEnd_.valid()) {
        journalEnd_ = SqliteStatement(db_, "SELECT tape_end FROM journal ORDER BY id DESC LIMIT 1");
    }
    const std::int64_t end = journalEnd_.step() == SQLITE_ROW ? journalEnd_.integer(0) : 0;
    journalEnd_.reset();
    tapeEnd_ = end;
    tapeEndVersion_ = version;
    return end;
}

JournalStats Store::journalStats() {
    SqliteStatement query(db_, "SELECT count(*), coalesce(sum(length(CAST(body AS BLOB))), 0) FROM journal");
    if (query.step() != SQLITE_ROW) {
        return {};
    }
    return {query.integer(0), query.integer(1)};
}

}  // namespace zavro::emu
