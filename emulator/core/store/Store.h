// The printer's durable memory: one SQLite file with a table for each kind of thing the printer
// keeps (settings, totals, open documents, counters, fiscal memory, journal), one row per thing.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Counters.h"
#include "model/DeviceState.h"
#include "model/FiscalMemoryRecord.h"
#include "model/IssuedDocument.h"
#include "store/SqliteStatement.h"
#include "store/StateRows.h"
#include "store/chain/ChainCheck.h"
#include "store/chain/ChainHeadFile.h"
#include "store/chain/RowChain.h"

namespace zavro::emu {

struct JournalEntry {
    std::int64_t id = 0;
    std::int64_t coo = 0;
    std::time_t printedAt = 0;
    std::string text;
    std::int64_t tapeEnd = 0;  // where the entry ends on the paper tape, in bytes
    std::int64_t documentId = 0;
};

struct JournalStats {
    std::int64_t entries = 0;
    std::int64_t bytes = 0;
};

class Store {
  public:
    // Opens or creates the store; a store of the first layout is moved to the current one in one
    // transaction. A file that is not an intact store of ours is refused and left as it is.
    static std::unique_ptr<Store> open(const std::filesystem::path& file, std::string& error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // True when another process committed since the last look (inside a change: before it began).
    // The look is SQLite's data version, which this connection's own commits leave as it was.
    bool changedElsewhere();

    // Reads every table within one read transaction (inside a change or a ReadTransaction, theirs),
    // so the state comes whole from one commit.
    bool load(DeviceState& state);
    // Loads again only when another process committed since the last look.
    bool reloadIfChanged(DeviceState& state);

    bool begin();
    bool commit();
    void rollback();

    // Inside a transaction, on a state loaded in it (or since its last commit): writes the rows of
    // `groups` and the documents' marked lines.
    bool save(const DeviceState& state, const WrittenRows& written);
    bool save(const DeviceState& state, RowGroup groups) { return save(state, WrittenRows{groups, {}, {}}); }
    // Inside a transaction: writes every row of `state`, every line of its documents included (a
    // state made whole elsewhere, as tools and tests make one).
    bool saveWhole(const DeviceState& state);
    // The document this call issued, as a row that stays: its id, 0 when it could not be written.
    // A receipt opened by the call is issued with its consumer and phase.
    std::int64_t issueDocument(const IssuedDocument& document, const Receipt* opened = nullptr);
    // The id of the document with this COO, 0 when none.
    std::int64_t documentOfCoo(std::int64_t coo);
    bool closeDocument(std::int64_t id, const DocumentClose& close);
    // A payment line of the document `id`, at `position`.
    bool writePayment(std::int64_t id, std::size_t position, const Payment& payment);
    // A piece of the tape, belonging to the document `documentId`.
    bool appendJournal(std::int64_t coo, std::int64_t documentId, std::time_t printedAt,
                       const std::string& text);
    // A Z's record, and beside it its partial totalizers and its day's payment methods.
    bool appendFiscalMemory(const FiscalMemoryRecord& record,
                            const std::vector<std::pair<std::string, std::int64_t>>& totalizers = {});

    std::vector<FiscalMemoryRecord> fiscalMemory(std::int64_t firstCrz, std::int64_t lastCrz);
    std::vector<JournalEntry> journalAfter(std::int64_t id);
    // The entries of the documents whose day (the CRZ of the Z that closes it), movement date
    // (YYYYMMDD) or COO lies in [first, last], in the order printed.
    enum class DocumentsBy { Day, MovementDate, Coo };
    std::vector<JournalEntry> journalOfDocuments(DocumentsBy by, std::int64_t first, std::int64_t last);
    // Inside a read transaction: the rows of the sealed days of the Z records `fromCrz` to `toCrz`,
    // each against its bytes and the row before it. Empty when they hold, else the first that
    // fails, in Portuguese.
    std::string checkSealedDays(std::int64_t fromCrz, std::int64_t toCrz);
    // The day of a document (the CRZ of the Z that closes it); 0 when there is no such document.
    std::int64_t dayOfDocument(std::int64_t documentId);
    // The entries that end past `tapeLength` bytes of tape: what the tape is missing.
    std::vector<JournalEntry> journalPastTape(std::int64_t tapeLength);
    // Where the last entry ends on the tape: the length the tape has when it holds the whole journal.
    std::int64_t journalTapeEnd();
    JournalStats journalStats();

    // Wipes everything back to a factory-fresh printer, in one transaction, with a key of its own.
    bool factoryReset();

    // Closes without folding the write-ahead log into the file: a store about to be looked at
    // again is left as it is, whatever another connection wrote to it.
    void keepLogOnClose() { foldLogOnClose_ = false; }

    // Why the chain was last found broken (empty when it held), in Portuguese.
    const std::string& chainFault() const { return chainFault_; }

  private:
    explicit Store(sqlite3* db);
    static std::unique_ptr<Store> connect(const std::filesystem::path& file, bool create, const ChainKey& key,
                                          std::string& error);
    static bool createFresh(const std::filesystem::path& file, std::string& error);
    bool setUp(std::string& error);
    bool addLookupIndexes(std::string& error);
    std::int64_t firstJournalIdFrom(std::int64_t documentId);
    bool prepare();
    bool execute(const char* sql);
    bool writeFactoryState();
    bool makeGuards();
    bool moveToCurrentLayout(std::string& error);
    bool moveTables(const std::string& version);
    bool moveFirstLayout();
    bool markCurrentLayout();
    bool keepZone();
    bool chainEveryRow();
    bool seal(std::int64_t crz);
    bool verifyChain();
    bool wipe();
    std::int64_t currentVersion();
    std::int64_t dataVersion();
    friend class ReadTransaction;
    bool beginRead();
    void endRead();

    sqlite3* db_ = nullptr;
    std::int64_t dataVersion_ = -1;         // the data version at the last look
    std::int64_t heldVersion_ = -1;         // the data version when the rows were last read
    std::int64_t transactionVersion_ = -1;  // the data version when the open change began
    std::int64_t tapeEnd_ = -1;             // the journal's tape end, as of tapeEndVersion_
    std::int64_t tapeEndVersion_ = -1;
    bool foldLogOnClose_ = true;  // false for a store being refused: its log stays as it was
    std::unique_ptr<RowChain> chain_;
    std::unique_ptr<ChainHeadFile> headFile_;
    ChainLink committedHead_;               // the chain's head as of the last commit
    std::int64_t verifiedVersion_ = -2;     // the data version the chain was last checked at
    std::optional<ChainMark> checkedMark_;  // where the last check of the chain ended
    // The newest seal checked or made here, named in the head file; one made in the open change.
    std::int64_t knownSealId_ = 0;
    ChainLink knownSeal_;
    std::int64_t pendingSealId_ = 0;
    ChainLink pendingSeal_;
    ChainKey checkedKey_{};
    std::string chainFault_;
    // The head file as read just before this store's own read transaction began.
    std::optional<std::optional<ChainHead>> headBeforeRead_;
    std::string headErrorBeforeRead_;
    std::unique_ptr<StateRows> rows_;
    SqliteStatement dataVersionQuery_;
    SqliteStatement beginRead_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement insertJournal_;
    SqliteStatement insertFiscalMemory_;
    SqliteStatement journalEnd_;
    SqliteStatement cooNow_;
};

}  // namespace zavro::emu
