/*
 * Finds places in the journal by running SQL over one SQLite handle, which the object owns from
 * open to destruction. Documents are not rows of their own: neighbouring entries with the same COO
 * are folded into one while the ids are walked backwards. A COO is looked up by halving the id
 * range, which relies on COOs never falling as ids rise. Id 0 stands for "none" in the answers.
 */
#include "JournalSeek.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ReadOnlyConnection.h"
#include "SqliteStatement.h"

using zavro::emu::JournalDocument;
using zavro::emu::SqliteStatement;

namespace {

// Enough of an entry to hold the header of any document, as the journal's own pages read it.
constexpr std::int64_t kHeaderBytes = 1024;

std::int64_t singleInteger(sqlite3* db, const char* sql) {
    SqliteStatement query(db, sql);
    return query.step() == SQLITE_ROW ? query.integer(0) : 0;
}

}  // namespace

std::unique_ptr<JournalSeek> JournalSeek::open(const std::filesystem::path& storeFile, std::string& error) {
    sqlite3* db = zavro::emu::openReadOnly(storeFile, error);
    if (db == nullptr) {
        return nullptr;
    }
    // From here the object owns the handle, so the early return below also closes it. The LIMIT 0
    // query reads no rows; it only proves that the table and its columns exist.
    std::unique_ptr<JournalSeek> seek(new JournalSeek(db));
    if (!SqliteStatement(db, "SELECT id, coo, printed_at, body FROM journal LIMIT 0").valid()) {
        error = "the store holds no journal: " + std::string(sqlite3_errmsg(db));
        return nullptr;
    }
    return seek;
}

JournalSeek::~JournalSeek() {
    sqlite3_close_v2(db_);
}

std::int64_t JournalSeek::firstEntryId() {
    return singleInteger(db_, "SELECT coalesce(min(id), 0) FROM journal");
}

std::int64_t JournalSeek::lastEntryId() {
    return singleInteger(db_, "SELECT coalesce(max(id), 0) FROM journal");
}

// Entries arrive newest first. With ids 6 and 7 on COO 5, id 5 on COO 4 and a limit of 1, id 7
// opens a document, id 6 moves its firstId down, and id 5 ends the walk. A limit of 0 gives an
// empty list.
std::vector<JournalDocument> JournalSeek::documentsBefore(std::int64_t beforeId, std::size_t limit) {
    std::vector<JournalDocument> documents;
    SqliteStatement query(
        db_, "SELECT id, coo, printed_at, substr(body, 1, ?2) FROM journal WHERE id < ?1 ORDER BY id DESC");
    query.bind(1, beforeId).bind(2, kHeaderBytes);
    std::string firstEntry;  // walking backwards, the last entry seen of a document is its first
    const auto finishTitle = [&] {
        if (!documents.empty()) {
            documents.back().title = zavro::emu::documentTitle(firstEntry);
        }
    };
    bool full = false;
    while (query.step() == SQLITE_ROW) {
        const std::int64_t id = query.integer(0);
        const std::int64_t coo = query.integer(1);
        if (documents.empty() || documents.back().coo != coo) {
            finishTitle();
            // Tested only when another document begins, so the last one accepted still gets all
            // its earlier entries.
            full = documents.size() == limit;
            if (full) {
                break;
            }
            documents.push_back({coo, id, id, 0, {}});
        }
        documents.back().firstId = id;
        documents.back().printedAt = static_cast<std::time_t>(query.integer(2));
        firstEntry = query.text(3);
    }
    // When the rows simply ran out, no later document came along to set the last title.
    if (!full) {
        finishTitle();
    }
    std::reverse(documents.begin(), documents.end());
    return documents;
}

// Entries follow the COO, which never goes down: a binary search over the ids, each step one seek.
std::int64_t JournalSeek::firstIdOfCoo(std::int64_t coo) {
    SqliteStatement entry(db_, "SELECT id, coo FROM journal WHERE id >= ?1 ORDER BY id LIMIT 1");
    const auto entryFrom = [&](std::int64_t id) -> std::optional<std::pair<std::int64_t, std::int64_t>> {
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        entry.reset();
        entry.bind(1, id);
        if (entry.step() != SQLITE_ROW) {
            return std::nullopt;
        }
        return std::pair{entry.integer(0), entry.integer(1)};
    };
    std::int64_t low = firstEntryId();
    std::int64_t high = lastEntryId() + 1;  // the first id from which the entries' COO is >= coo
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        const auto found = entryFrom(middle);
        // Gaps in the ids do no harm, since entryFrom takes the next existing entry. For COO 2
        // among ids 1, 2, 5, 6 with COOs 1, 2, 2, 3, the middles are 4, 2 and 1, and low ends at
        // 2.
        if (!found || found->second >= coo) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const auto found = entryFrom(low);
    return found && found->second == coo ? found->first : 0;
}
