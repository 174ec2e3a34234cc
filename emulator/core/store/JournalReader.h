// The journal read by document over a read-only connection of its own, for windows and tools that
// browse it: documents, their kinds, numbers and dates come from the ledger's rows, and each
// journal entry names its document, so nothing is inferred from the printed text. Reading never
// takes a lock a writer waits for; every read of several statements is one snapshot.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/JournalDocument.h"
#include "store/SqliteStatement.h"

namespace zavro::emu {

// Where documents end on a stretch of the tape.
struct TapeCuts {
    std::vector<std::int64_t> ends;  // offsets right after a document's last line, in order
    std::int64_t knownUpTo = 0;      // how far the journal could tell: past it, ask again later
};

class JournalReader {
  public:
    // Opens an existing store read-only; nullptr with `error` set when it is missing or unreadable.
    static std::unique_ptr<JournalReader> open(const std::filesystem::path& storeFile, std::string& error);
    ~JournalReader();
    JournalReader(const JournalReader&) = delete;
    JournalReader& operator=(const JournalReader&) = delete;

    // Up to `limit` documents made of the entries after `afterEntryId`, oldest first; the last one
    // may still grow.
    std::vector<JournalDocument> documentsAfter(std::int64_t afterEntryId, std::size_t limit);
    // Up to `limit` whole documents made of the entries before `beforeEntryId`, oldest first.
    std::vector<JournalDocument> documentsBefore(std::int64_t beforeEntryId, std::size_t limit);
    // The oldest and the newest entry's ids, 0 when the journal is empty.
    std::int64_t firstEntryId();
    std::int64_t lastEntryId();
    // The first entry of the newest document with this COO, 0 when the journal has none.
    std::int64_t firstEntryOfCoo(std::int64_t coo);

    // The document's text as it was printed.
    std::string text(const JournalDocument& document);
    // Every document of the same fiscal day and movement date as this one, with its text, in order.
    std::vector<PrintedDocument> sameDay(const JournalDocument& document);
    // Every document with its text, in order; with a COO, only the documents with that COO.
    std::vector<PrintedDocument> printed(std::optional<std::int64_t> coo = std::nullopt);

    // Where documents end on the tape within (from, to]: where an entry is followed by another
    // document's, or where the newest entry ends a closed document.
    TapeCuts documentEnds(std::int64_t from, std::int64_t to);
    // The first place at or after `from` where a document starts on the tape; nullopt when none does.
    std::optional<std::int64_t> documentStart(std::int64_t from);

  private:
    enum class Ordered { DocumentId, TapeEnd };  // journal columns that never go down along the ids

    struct Entry {
        std::int64_t id;
        std::int64_t value;  // of the column searched
    };

    explicit JournalReader(sqlite3* db) : db_(db) {}
    // The first entry whose column is at least `value`.
    std::optional<Entry> firstEntryAtLeast(Ordered column, std::int64_t value);
    void fillRows(std::vector<JournalDocument>& documents);
    std::optional<PrintedDocument> printedDocument(std::int64_t documentId);
    std::vector<PrintedDocument> printedDocuments(SqliteStatement& documentIds);
    bool isClosed(std::int64_t documentId);

    sqlite3* db_ = nullptr;
};

}  // namespace zavro::emu
