/*
 * Answers questions about the printed documents from a store opened read-only. The journal table
 * holds entries in id order; consecutive entries with one document_id form a document, and
 * fillRows adds what the ledger row knows. Lookups by document or tape position go through
 * firstEntryAtLeast, a binary search that needs document_id and tape_end never to fall as ids
 * rise. Methods that combine several queries hold a ReadTransaction, so that their answers come
 * from one state of the store. They also call one another, so a ReadTransaction must work inside
 * another.
 */
#include "store/JournalReader.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "model/ClockDigits.h"
#include "store/ReadOnlyConnection.h"
#include "store/ReadTransaction.h"
#include "store/SqliteStatement.h"

namespace zavro::emu {

namespace {

// The bound is exclusive, so a document's lastEntryId serves as the start of the next page. runsOf
// reads the columns by position, so this query and the next must list them in the same order.
constexpr const char* kEntriesAfter =
    "SELECT id, document_id, coo, printed_at FROM journal WHERE id > ?1 ORDER BY id";
constexpr const char* kEntriesBefore =
    "SELECT id, document_id, coo, printed_at FROM journal WHERE id < ?1 ORDER BY id DESC";
// Here the bound is inclusive, and the columns come in the order of Piece's fields.
constexpr const char* kPiecesFrom = "SELECT tape_end, document_id FROM journal WHERE id >= ?1 ORDER BY id";
// A closed document may be cancelled only while it is the last one printed, so its cancellation,
// if any, is the next document: one seek by the primary key instead of a scan for `refers_to`.
constexpr const char* kDocumentRow =
    "SELECT d.kind, d.coo, d.day, d.movement_date, d.issued_at, d.total_cents, d.cancelled, "
    "coalesce((SELECT c.coo FROM documents c WHERE c.id = (SELECT min(id) FROM documents WHERE id > d.id) "
    "AND c.refers_to = d.id AND c.kind IN (?2, ?3)), 0), "
    "coalesce((SELECT r.coo FROM documents r WHERE r.id = d.refers_to), 0) FROM documents_now d WHERE d.id = "
    "?1";
// Every column the reader asks for: a store without them is not one it can read.
constexpr const char* kColumnsRead =
    "SELECT j.id, j.coo, j.printed_at, j.body, j.tape_end, j.document_id, d.id, d.kind, d.coo, d.day, "
    "d.movement_date, d.issued_at, d.closed_at, d.total_cents, d.cancelled, d.refers_to "
    "FROM journal j, documents_now d LIMIT 0";

// An entry as the tape sees it: where it ends, and whose it is.
struct Piece {
    std::int64_t tapeEnd;
    std::int64_t document;
};

// No row counts as 0, which is how an empty journal appears to the callers.
std::int64_t firstInteger(sqlite3* db, const char* sql) {
    SqliteStatement query(db, sql);
    return query.step() == SQLITE_ROW ? query.integer(0) : 0;
}

// Consecutive entries naming one document are that document. The walk stops only where a document
// past `limit` begins, so the last one taken is whole; walking backwards, documents come newest first.
std::vector<JournalDocument> runsOf(SqliteStatement& entries, std::size_t limit, bool backwards) {
    std::vector<JournalDocument> documents;
    while (entries.step() == SQLITE_ROW) {
        const std::int64_t id = entries.integer(0);
        const std::int64_t documentId = entries.integer(1);
        if (documents.empty() || documents.back().id != documentId) {
            // Tested only when a different document begins. With a limit of 2 and entries of
            // documents 7, 7, 8, 9, the walk takes both entries of 7 and the one of 8, and stops
            // at 9.
            if (documents.size() == limit) {
                break;
            }
            documents.push_back({.id = documentId, .firstEntryId = id, .lastEntryId = id});
        }
        // Taken after the push, which may move the vector's elements.
        JournalDocument& document = documents.back();
        (backwards ? document.firstEntryId : document.lastEntryId) = id;
        // Forwards, only the entry that opened the run passes this test. Backwards, each entry
        // overwrites the one before, and the last to do so is the earliest of the document. Either
        // way the first entry's values remain.
        if (backwards || document.firstEntryId == id) {  // until its row says otherwise: its first entry's
            document.coo = entries.integer(2);
            document.issuedAt = static_cast<std::time_t>(entries.integer(3));
        }
    }
    // Callers get the oldest document first in both directions.
    if (backwards) {
        std::reverse(documents.begin(), documents.end());
    }
    return documents;
}

}  // namespace

std::unique_ptr<JournalReader> JournalReader::open(const std::filesystem::path& storeFile,
                                                   std::string& error) {
    sqlite3* db = openReadOnly(storeFile, error);
    if (db == nullptr) {
        return nullptr;
    }
    // From here the reader owns the connection, so the failure below closes it too.
    std::unique_ptr<JournalReader> reader(new JournalReader(db));
    // Preparing the statement is enough to find a missing table or column; it is never stepped.
    if (!SqliteStatement(db, kColumnsRead).valid()) {
        error = "the store holds no journal of documents: " + std::string(sqlite3_errmsg(db));
        return nullptr;
    }
    return reader;
}

JournalReader::~JournalReader() {
    // The v2 form accepts statements that are still alive and lets the connection go when the last
    // of them is finalised.
    sqlite3_close_v2(db_);
}

std::vector<JournalDocument> JournalReader::documentsAfter(std::int64_t afterEntryId, std::size_t limit) {
    ReadTransaction read(db_);
    SqliteStatement entries(db_, kEntriesAfter);
    entries.bind(1, afterEntryId);
    std::vector<JournalDocument> documents = runsOf(entries, limit, false);
    fillRows(documents);
    return documents;
}

// Takes the documents nearest the bound. Pass the firstEntryId of a document to get whole ones: a
// bound in the middle of a document would make the newest run hold only its entries below it.
std::vector<JournalDocument> JournalReader::documentsBefore(std::int64_t beforeEntryId, std::size_t limit) {
    ReadTransaction read(db_);
    SqliteStatement entries(db_, kEntriesBefore);
    entries.bind(1, beforeEntryId);
    std::vector<JournalDocument> documents = runsOf(entries, limit, true);
    fillRows(documents);
    return documents;
}

void JournalReader::fillRows(std::vector<JournalDocument>& documents) {
    SqliteStatement row(db_, kDocumentRow);
    for (JournalDocument& document : documents) {
        row.bind(1, document.id);
        // Only these two kinds count as cancelling; another kind of document that refers to this
        // one leaves cancelledByCoo at 0.
        row.bind(2, issuedKindRow(IssuedKind::ReceiptCancellation).stored);
        row.bind(3, issuedKindRow(IssuedKind::NonFiscalCancellation).stored);
        if (row.step() == SQLITE_ROW) {
            document.kind = issuedKindNamed(row.text(0)).value_or(IssuedKind::Earlier);
            document.coo = row.integer(1);
            document.day = row.integer(2);
            document.movementDate = row.integer(3);
            document.issuedAt = static_cast<std::time_t>(row.integer(4));
            document.totalCents = row.integer(5);
            document.cancelledWhileOpen = row.integer(6) != 0;
            document.cancelledByCoo = row.integer(7);
            document.refersToCoo = row.integer(8);
        } else {
            // Without a ledger row the COO and time taken from the first entry stand, the kind
            // stays Earlier, and the movement date is the day of printing.
            document.movementDate = calendarDay(document.issuedAt);
        }
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        row.reset();
    }
}

std::int64_t JournalReader::firstEntryId() {
    return firstInteger(db_, "SELECT coalesce(min(id), 0) FROM journal");
}

std::int64_t JournalReader::lastEntryId() {
    return firstInteger(db_, "SELECT coalesce(max(id), 0) FROM journal");
}

// A binary search over the ids, each step one seek by the primary key, so a journal of any length
// answers at once.
std::optional<JournalReader::Entry> JournalReader::firstEntryAtLeast(Ordered column, std::int64_t value) {
    ReadTransaction read(db_);
    // A column name cannot be a bound parameter, so each column has its own statement.
    SqliteStatement entry(db_, column == Ordered::DocumentId
                                   ? "SELECT id, document_id FROM journal WHERE id >= ?1 ORDER BY id LIMIT 1"
                                   : "SELECT id, tape_end FROM journal WHERE id >= ?1 ORDER BY id LIMIT 1");
    // Gives the entry at this id or the next one after it, so gaps in the ids do no harm.
    const auto entryFrom = [&](std::int64_t id) -> std::optional<Entry> {
        entry.reset();
        entry.bind(1, id);
        if (entry.step() != SQLITE_ROW) {
            return std::nullopt;
        }
        return Entry{entry.integer(0), entry.integer(1)};
    };
    // With ids 1, 2, 3, 5 holding documents 7, 7, 8, 9 and value 8, the range starts as 1 to 6.
    // Middle 3 qualifies and becomes the high end, middle 2 does not and moves the low end to 3,
    // and entry 3 is the answer.
    std::int64_t low = firstEntryId();
    std::int64_t high = lastEntryId() + 1;  // the first id from which the column is >= value
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        const auto found = entryFrom(middle);
        if (!found || found->value >= value) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    // If no entry qualifies, low ends past the last id and nothing is found. In an empty journal
    // both ends meet at 0 with the same result.
    const auto found = entryFrom(low);
    return found && found->value >= value ? found : std::nullopt;
}

std::int64_t JournalReader::firstEntryOfCoo(std::int64_t coo) {
    if (coo <= 0) {
        return 0;  // the day opening takes no COO
    }
    ReadTransaction read(db_);
    // When several documents carry the same COO, the newest is chosen.
    SqliteStatement document(db_, "SELECT id FROM documents WHERE coo = ?1 ORDER BY id DESC LIMIT 1");
    document.bind(1, coo);
    if (document.step() != SQLITE_ROW) {
        return 0;
    }
    const std::int64_t id = document.integer(0);
    const auto first = firstEntryAtLeast(Ordered::DocumentId, id);
    // The search may land on a later document if this one has no entries, hence the comparison.
    return first && first->value == id ? first->id : 0;
}

std::string JournalReader::text(const JournalDocument& document) {
    SqliteStatement query(
        db_, "SELECT body FROM journal WHERE id BETWEEN ?1 AND ?2 AND document_id = ?3 ORDER BY id");
    // The entry range must be filled in, as runsOf does: it limits the walk by primary key, while
    // document_id keeps out entries of others.
    query.bind(1, document.firstEntryId).bind(2, document.lastEntryId).bind(3, document.id);
    std::string text;
    while (query.step() == SQLITE_ROW) {
        text += query.text(0);
    }
    return text;
}

std::optional<PrintedDocument> JournalReader::printedDocument(std::int64_t documentId) {
    ReadTransaction read(db_);
    const auto first = firstEntryAtLeast(Ordered::DocumentId, documentId);
    if (!first || first->value != documentId) {
        return std::nullopt;
    }
    // documentsAfter excludes its bound, so one less than the first entry starts exactly at it,
    // and the limit of 1 yields this document whole.
    std::vector<JournalDocument> found = documentsAfter(first->id - 1, 1);
    if (found.empty()) {
        return std::nullopt;
    }
    return PrintedDocument{found.front(), text(found.front())};
}

// Steps a statement its caller has already bound. Ids with no journal entries are left out of the
// result.
std::vector<PrintedDocument> JournalReader::printedDocuments(SqliteStatement& documentIds) {
    std::vector<PrintedDocument> printed;
    while (documentIds.step() == SQLITE_ROW) {
        if (auto document = printedDocument(documentIds.integer(0))) {
            printed.push_back(std::move(*document));
        }
    }
    return printed;
}

std::vector<PrintedDocument> JournalReader::sameDay(const JournalDocument& document) {
    // Id 0 names no ledger row, so there is no day to search by and the document is returned
    // alone.
    if (document.id == 0) {
        return {{document, text(document)}};
    }
    ReadTransaction read(db_);
    SqliteStatement ids(db_, "SELECT id FROM documents WHERE day = ?1 AND movement_date = ?2 ORDER BY id");
    ids.bind(1, document.day).bind(2, document.movementDate);
    return printedDocuments(ids);
}

std::vector<PrintedDocument> JournalReader::printed(std::optional<std::int64_t> coo) {
    ReadTransaction read(db_);
    // Unlike firstEntryOfCoo, gives every document with this COO, oldest first.
    if (coo) {
        SqliteStatement ids(db_, "SELECT id FROM documents WHERE coo = ?1 ORDER BY id");
        ids.bind(1, *coo);
        return printedDocuments(ids);
    }
    std::vector<PrintedDocument> printed;
    for (JournalDocument& document : documentsAfter(0, std::numeric_limits<std::size_t>::max())) {
        printed.push_back({std::move(document), {}});
    }
    // The documents are runs of entries in id order: each body goes to the run that holds its id.
    SqliteStatement bodies(db_, "SELECT id, body FROM journal ORDER BY id");
    // Merges the bodies into the documents in a single pass instead of one query per document.
    // With runs 1 to 3 and 4 to 6, body 4 lies past the first run's last entry, so the position
    // moves to the second and stays there up to body 6.
    std::size_t at = 0;
    while (at < printed.size() && bodies.step() == SQLITE_ROW) {
        while (at < printed.size() && bodies.integer(0) > printed[at].document.lastEntryId) {
            ++at;
        }
        if (at < printed.size()) {
            printed[at].text += bodies.text(1);
        }
    }
    return printed;
}

bool JournalReader::isClosed(std::int64_t documentId) {
    SqliteStatement row(db_, "SELECT closed_at FROM documents_now WHERE id = ?1");
    row.bind(1, documentId);
    return row.step() != SQLITE_ROW || row.integer(0) != 0;  // an entry without a row ends where it ends
}

TapeCuts JournalReader::documentEnds(std::int64_t from, std::int64_t to) {
    ReadTransaction read(db_);
    // Until an entry ending after `from` is found, the answer is no cuts and nothing known beyond
    // `from`.
    TapeCuts cuts{{}, from};
    // Tape past the last journal entry cannot be judged yet, so the range stops there even if `to`
    // lies further on.
    const std::int64_t upTo =
        std::min(to, firstInteger(db_, "SELECT tape_end FROM journal ORDER BY id DESC LIMIT 1"));
    const auto first = upTo > from ? firstEntryAtLeast(Ordered::TapeEnd, from + 1) : std::nullopt;
    if (!first) {
        return cuts;
    }
    cuts.knownUpTo = upTo;
    SqliteStatement entries(db_, kPiecesFrom);
    entries.bind(1, first->id);
    std::optional<Piece> previous;
    while (entries.step() == SQLITE_ROW) {
        const Piece piece{entries.integer(0), entries.integer(1)};
        // Comes before the range test, since an entry past the range still proves that the
        // previous document ended. With ends 100 and 180 of document 7 and 250 of document 8, a
        // range of 0 to 200 reports 180 and then returns.
        if (previous && previous->document != piece.document) {
            cuts.ends.push_back(previous->tapeEnd);
        }
        if (piece.tapeEnd > upTo) {
            return cuts;
        }
        previous = piece;
    }
    // The journal ran out with no following document to mark the end, so the last one may still be
    // growing; its end counts only once it is closed.
    if (previous && isClosed(previous->document)) {
        cuts.ends.push_back(previous->tapeEnd);
    }
    return cuts;
}

std::optional<std::int64_t> JournalReader::documentStart(std::int64_t from) {
    if (from <= 0) {
        return 0;
    }
    ReadTransaction read(db_);
    // Starts with the entry ending at or after `from`, so a boundary exactly at `from` is found.
    // With the ends 100 and 180 of document 7 and 250 of document 8, both 100 and 180 give 180.
    const auto first = firstEntryAtLeast(Ordered::TapeEnd, from);
    if (!first) {
        return std::nullopt;
    }
    SqliteStatement entries(db_, kPiecesFrom);
    entries.bind(1, first->id);
    std::optional<Piece> previous;
    while (entries.step() == SQLITE_ROW) {
        const Piece piece{entries.integer(0), entries.integer(1)};
        if (previous && previous->document != piece.document) {
            return previous->tapeEnd;
        }
        previous = piece;
    }
    // No later document has begun, so there is no start to give yet.
    return std::nullopt;
}

}  // namespace zavro::emu
