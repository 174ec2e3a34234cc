#include "store/Store.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "model/PrinterZone.h"
#include "store/ReadOnlyConnection.h"
#include "store/ReadTransaction.h"
#include "store/SqliteStatement.h"
#include "store/StateFields.h"
#include "store/StoreConsistency.h"
#include "store/StoreLayout.h"
#include "store/WritableFolder.h"
#include "store/chain/ChainCheck.h"
#include "store/chain/ChainedTables.h"
#include "store/ledger/LedgerTables.h"
#include "store/tables/StoreTables.h"

namespace zavro::emu {

namespace {

// Where the check through the read-only connection ended, and with which key.
struct CheckedChain {
    ChainMark mark;
    ChainKey key;
};

// The folder of the connection's main file, where the key and the head file lie beside it.
std::filesystem::path folderOf(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    return std::filesystem::path(file != nullptr ? file : "").parent_path();
}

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

// Why the chain of a store of the current layout does not hold, empty when it does: the rows since
// the last seal, the seals, and the head file beside the store. `checked` gets where the check
// ended, so that the store's own connection checks only what came after it.
std::string chainFault(sqlite3* db, const std::filesystem::path& folder, bool& unclean,
                       std::optional<CheckedChain>& checked) {
    std::string error;
    const auto key = readChainKey(folder, error);
    std::string headError;
    // Read before the transaction: the head file is written after each commit, so what it says then
    // is never newer than what the transaction sees.
    const auto recorded = readChainHead(folder, headError);
    const ReadTransaction read(db);
    if (!key) {
        return hasIssuedRows(db) ? "a memória não pode ser conferida: " + error : std::string();
    }
    if (!headError.empty()) {
        return headError;
    }
    const ChainReport report = checkChain(db, *key, ChainSpan::SinceLastSeal, recorded);
    // The head file lags the store only when a process stopped between a commit and the file's
    // write, or the machine lost what was not yet on the disk: then the pages are scanned too.
    unclean = recorded ? recorded->link.seq != report.head.seq : report.head.seq != 0;
    if (report.fault.empty()) {
        checked = CheckedChain{chainMarkAt(db, report), *key};
    }
    return report.fault;
}

// The whole scan of the file's pages, which every open once paid for: now after an unclean stop,
// when a layout is moved, and on demand (`zavro-emu verify`).
std::string damage(sqlite3* db) {
    return singleText(db, "PRAGMA quick_check") == "ok" ? std::string() : "the store is damaged";
}

// The layout of the store at `file`, read through a connection that cannot write: a store that is
// then refused is left exactly as it was, its write-ahead log included (a read-only connection never
// folds the log into the file). A store of the current layout must also hold together.
std::string checkedLayout(const std::filesystem::path& file, std::string& error,
                          std::optional<CheckedChain>& checked) {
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
        bool unclean = true;
        error = storeInconsistency(db);
        if (error.empty()) {
            error = chainFault(db, file.parent_path(), unclean, checked);
        }
        if (error.empty() && unclean) {
            error = damage(db);
        }
        if (!error.empty()) {
            version.clear();
            checked.reset();
        }
    } else if (!version.empty() && !(error = damage(db)).empty()) {
        version.clear();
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
    cooNow_ = {};
    sqlite3_close_v2(db_);
}

std::unique_ptr<Store> Store::connect(const std::filesystem::path& file, bool create, const ChainKey& key,
                                      std::string& error) {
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
    store->chain_ = std::make_unique<RowChain>(key);
    if (!store->chain_->attach(db)) {
        error = "cannot open the store: " + std::string(sqlite3_errmsg(db));
        return nullptr;
    }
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
    // A new printer: a key of its own, and a chain that begins again.
    const auto key = makeChainKey(file.parent_path(), KeyMade::InPlaceOfAny, error);
    if (!key || !ChainHeadFile(file.parent_path()).write({})) {
        if (error.empty()) {
            error = "cannot create the store: the chain's head file cannot be written";
        }
        return false;
    }
    {
        auto store = connect(fresh, true, *key, error);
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
    std::optional<CheckedChain> checked;
    const std::string version = checkedLayout(file, error, checked);
    if (version.empty()) {
        return nullptr;
    }
    // A store with rows and no key was refused above; one without rows (or moving from a layout
    // before the chain) gets its key now.
    std::string keyError;
    auto key = readChainKey(file.parent_path(), keyError);
    if (!key && !(key = makeChainKey(file.parent_path(), KeyMade::IfMissing, error))) {
        return nullptr;
    }
    auto store = connect(file, false, *key, error);
    if (!store) {
        return nullptr;
    }
    store->headFile_ = std::make_unique<ChainHeadFile>(file.parent_path());
    if (checked && version == layout::kCurrentVersion) {
        store->checkedMark_ = checked->mark;
        store->checkedKey_ = checked->key;
    }
    if (!store->setUp(error) || (version != layout::kCurrentVersion && !store->moveToCurrentLayout(error))) {
        store->foldLogOnClose_ = false;
        return nullptr;
    }
    if (!store->rows_) {
        store->rows_ = std::make_unique<StateRows>(store->db_);
    }
    // The chain first: a store that fails is refused untouched, before anything is written to it.
    if (!store->verifyChain()) {
        error = store->chainFault_;
        store->foldLogOnClose_ = false;
        return nullptr;
    }
    if (!store->keepZone()) {
        error = "cannot record the printer's time zone: " + std::string(sqlite3_errmsg(store->db_));
        return nullptr;
    }
    if (!store->addLookupIndexes(error)) {
        return nullptr;
    }
    return store;
}

// A store made before printers kept a zone keeps the one its times were printed in, the computer's.
// Only such a store is written to here.
bool Store::keepZone() {
    SqliteStatement kept(db_, "SELECT 1 FROM settings WHERE key = ?1");
    kept.bind(1, std::string_view(kZoneSettingKey));
    const int rc = kept.step();
    if (rc == SQLITE_ROW) {
        return true;
    }
    SqliteStatement keep(db_, "INSERT OR IGNORE INTO settings(key, value) VALUES (?1, ?2)");
    return rc == SQLITE_DONE && keep.bind(1, std::string_view(kZoneSettingKey))
                                    .bind(2, static_cast<std::int64_t>(hostZoneOffset(std::time(nullptr))))
                                    .run();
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
    cooNow_ = SqliteStatement(db_, "SELECT value FROM counters WHERE name = 'COO'");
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

// Every guard comes off and every table is emptied, in the transaction of the reset.
bool Store::wipe() {
    std::vector<std::string> triggers;
    std::vector<std::string> tables;
    SqliteStatement objects(db_,
                            "SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'table') "
                            "AND name NOT LIKE 'sqlite_%' AND name <> 'meta'");
    while (objects.step() == SQLITE_ROW) {
        (objects.text(0) == "trigger" ? triggers : tables).push_back(objects.text(1));
    }
    objects.reset();
    for (const auto& trigger : triggers) {
        if (!execute(("DROP TRIGGER \"" + trigger + "\"").c_str())) {
            return false;
        }
    }
    for (const auto& table : tables) {
        if (!execute(("DELETE FROM \"" + table + "\"").c_str())) {
            return false;
        }
    }
    return true;
}

bool Store::factoryReset() {
    if (!begin()) {
        return false;
    }
    tapeEnd_ = -1;
    chain_->setHead({});
    if (!wipe() || !makeGuards() || !rows_->saveWhole(DeviceState::factory()) || !commit()) {
        rollback();
        return false;
    }
    // A printer made new has a key of its own: no row of the old one can be put back.
    std::string error;
    if (const auto key = makeChainKey(folderOf(db_), KeyMade::InPlaceOfAny, error)) {
        chain_->setKey(*key);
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

// The rows since the last seal, the seals and the head file; the chain's head is taken from them.
bool Store::verifyChain() {
    const std::filesystem::path folder = folderOf(db_);
    std::string error;
    // A read transaction of this store's own read the head file just before it began (the file is
    // written after each commit, so it is then no newer than the rows); inside a write transaction
    // nobody else commits, so the file read now is no newer either.
    const ReadTransaction read(this);
    std::optional<ChainHead> recorded;
    if (headBeforeRead_) {
        recorded = *headBeforeRead_;
        error = headErrorBeforeRead_;
    } else {
        recorded = readChainHead(folder, error);
    }
    // A factory reset by another process gives the printer a new key.
    std::string keyError;
    if (const auto key = readChainKey(folder, keyError)) {
        chain_->setKey(*key);
    }
    if (!read.ok() || !error.empty()) {
        chainFault_ = error.empty() ? "a memória não pôde ser lida" : error;
        return false;
    }
    // After the first check only what came after the place it reached is checked; a new key (a
    // factory reset) checks as at an open.
    const bool sameKey = checkedMark_ && checkedKey_ == chain_->key();
    const ChainReport report = sameKey ? checkChainAfter(db_, chain_->key(), *checkedMark_, recorded)
                                       : checkChain(db_, chain_->key(), ChainSpan::SinceLastSeal, recorded);
    chainFault_ = report.fault;
    if (!chainFault_.empty()) {
        checkedMark_.reset();
        return false;
    }
    checkedMark_ = chainMarkAt(db_, report);
    checkedKey_ = chain_->key();
    knownSealId_ = checkedMark_->sealId;
    knownSeal_ = checkedMark_->seal;
    chain_->setHead(report.head);
    committedHead_ = report.head;
    verifiedVersion_ = currentVersion();
    return true;
}

bool Store::load(DeviceState& state) {
    const ReadTransaction read(this);
    if (!read.ok()) {
        return false;
    }
    // What another connection wrote is checked before it is believed.
    if (currentVersion() != verifiedVersion_ && !verifyChain()) {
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
    headErrorBeforeRead_.clear();
    headBeforeRead_ = readChainHead(folderOf(db_), headErrorBeforeRead_);
    return beginRead_.run();
}

void Store::endRead() {
    headBeforeRead_.reset();
    if (!commit_.run()) {
        rollback_.run();
    }
}

// This connection's own commit leaves the data version as it was, so what was last looked at and
// loaded stays current: the next look reloads nothing.
bool Store::commit() {
    const bool moved = chain_->head() != committedHead_;
    std::int64_t coo = 0;
    if (moved) {
        coo = cooNow_.step() == SQLITE_ROW ? cooNow_.integer(0) : 0;
        cooNow_.reset();
    }
    if (commit_.run()) {
        transactionVersion_ = -1;
        if (pendingSealId_ != 0) {
            knownSealId_ = pendingSealId_;
            knownSeal_ = pendingSeal_;
            pendingSealId_ = 0;
        }
        if (moved) {
            // After the commit and without a flush of its own: it may lag the store, never lead it.
            committedHead_ = chain_->head();
            if (headFile_) {
                headFile_->write({committedHead_, coo, knownSealId_, knownSeal_});
            }
        }
        return true;
    }
    rollback();
    return false;
}

void Store::rollback() {
    rollback_.run();
    transactionVersion_ = -1;
    pendingSealId_ = 0;
    tapeEnd_ = -1;
    chain_->setHead(committedHead_);
}

bool Store::save(const DeviceState& state, const WrittenRows& written) {
    return rows_->save(state, written);
}

bool Store::saveWhole(const DeviceState& state) {
    return rows_->saveWhole(state);
}

std::int64_t Store::issueDocument(const IssuedDocument& document, const Receipt* opened) {
    return rows_->ledger().issue(document, opened);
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
        insertJournal_ = SqliteStatement(db_, tables::kJournal.chainedInsertSql());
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
        insertFiscalMemory_ = SqliteStatement(db_, tables::kFiscalMemory.chainedInsertSql());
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
               .run() &&
           seal(record.crz);
}

// The day's rows end here: the seal names the newest document, journal entry and Z, the seal
// before it and the row before it, and is itself the chain's next row.
bool Store::seal(std::int64_t crz) {
    using ledger::DaySealColumn;
    const auto at = [](DaySealColumn c) { return ledger::TableOf<DaySealColumn>::bindAt(c); };
    SqliteStatement lastSeal(db_, "SELECT chain FROM day_seals ORDER BY id DESC LIMIT 1");
    std::string previousSeal;
    if (lastSeal.step() == SQLITE_ROW) {
        const void* blob = sqlite3_column_blob(lastSeal.handle(), 0);
        previousSeal.assign(static_cast<const char*>(blob),
                            static_cast<std::size_t>(sqlite3_column_bytes(lastSeal.handle(), 0)));
    }
    SqliteStatement insert(db_, ledger::kDaySeals.chainedInsertSql());
    const bool sealed = insert.bind(at(DaySealColumn::Crz), crz)
                            .bind(at(DaySealColumn::DocumentId),
                                  singleInteger(db_, "SELECT ifnull(max(id), 0) FROM documents", 0))
                            .bind(at(DaySealColumn::JournalId),
                                  singleInteger(db_, "SELECT ifnull(max(id), 0) FROM journal", 0))
                            .bindBlob(at(DaySealColumn::PreviousSeal), previousSeal)
                            .bindBlob(at(DaySealColumn::PreviousRow), chainBlob(chain_->head()))
                            .run();
    if (sealed) {
        pendingSealId_ = sqlite3_last_insert_rowid(db_);
        pendingSeal_ = chain_->head();  // the seal is the newest row of the chain
    }
    return sealed;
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

std::string Store::checkSealedDays(std::int64_t fromCrz, std::int64_t toCrz) {
    return zavro::emu::checkSealedDays(db_, chain_->key(), fromCrz, toCrz);
}

std::int64_t Store::dayOfDocument(std::int64_t documentId) {
    SqliteStatement query(db_, "SELECT day FROM documents WHERE id = ?1");
    query.bind(1, documentId);
    return query.step() == SQLITE_ROW ? query.integer(0) : 0;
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
