#include "JournalReader.h"

#include <sstream>

#include "ReadOnlyConnection.h"
#include "SqliteStatement.h"

namespace zavro::emu {

namespace {

// Enough of an entry to hold the header of any document: cliché, rules, date line and title.
constexpr int kHeaderBytes = 1024;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string documentTitle(const std::string& firstEntry) {
    std::istringstream lines(firstEntry);
    std::string line;
    std::string firstLine;
    bool afterDateLine = false;
    while (std::getline(lines, line)) {
        if (afterDateLine) {
            return trimmed(line);
        }
        afterDateLine = line.find("COO:") != std::string::npos;
        // Rules ("====") only frame a piece; its first words are on the first other line.
        if (firstLine.empty() && line.find_first_not_of("=- ") != std::string::npos) {
            firstLine = trimmed(line);
        }
    }
    // A piece without a header ("ABERTURA DO DIA   16/12/2026 08:00:00"): its first words.
    return firstLine.substr(0, firstLine.find("  "));
}

std::unique_ptr<JournalReader> JournalReader::open(const std::filesystem::path& storeFile,
                                                   std::string& error) {
    sqlite3* db = openReadOnly(storeFile, error);
    if (db == nullptr) {
        return nullptr;
    }
    std::unique_ptr<JournalReader> reader(new JournalReader(db));
    if (!SqliteStatement(db, "SELECT id, coo, printed_at, body FROM journal LIMIT 0").valid()) {
        error = "the store holds no journal: " + std::string(sqlite3_errmsg(db));
        return nullptr;
    }
    return reader;
}

JournalReader::~JournalReader() {
    sqlite3_close_v2(db_);
}

std::vector<JournalDocument> JournalReader::documentsAfter(std::int64_t afterId, std::size_t limit) {
    std::vector<JournalDocument> documents;
    // Entries follow the COO, which never goes down, so the primary key pages through documents.
    SqliteStatement query(
        db_, "SELECT id, coo, printed_at, substr(body, 1, ?2) FROM journal WHERE id > ?1 ORDER BY id");
    query.bind(1, afterId).bind(2, std::int64_t{kHeaderBytes});
    while (query.step() == SQLITE_ROW) {
        const std::int64_t id = query.integer(0);
        const std::int64_t coo = query.integer(1);
        if (!documents.empty() && documents.back().coo == coo) {
            documents.back().lastId = id;
            continue;
        }
        if (documents.size() == limit) {
            break;
        }
        documents.push_back(
            {coo, id, id, static_cast<std::time_t>(query.integer(2)), documentTitle(query.text(3))});
    }
    return documents;
}

std::int64_t JournalReader::lastEntryId() {
    SqliteStatement query(db_, "SELECT coalesce(max(id), 0) FROM journal");
    return query.step() == SQLITE_ROW ? query.integer(0) : 0;
}

std::string JournalReader::text(const JournalDocument& document) {
    SqliteStatement query(db_,
                          "SELECT body FROM journal WHERE id BETWEEN ?1 AND ?2 AND coo = ?3 ORDER BY id");
    query.bind(1, document.firstId).bind(2, document.lastId).bind(3, document.coo);
    std::string text;
    while (query.step() == SQLITE_ROW) {
        text += query.text(0);
    }
    return text;
}

std::vector<std::string> JournalReader::textsBetween(std::time_t from, std::time_t to) {
    std::vector<std::string> texts;
    SqliteStatement query(db_, "SELECT coo, printed_at, body FROM journal ORDER BY id");
    std::int64_t currentCoo = -1;
    bool taking = false;
    while (query.step() == SQLITE_ROW) {
        const std::int64_t coo = query.integer(0);
        if (coo != currentCoo) {
            currentCoo = coo;
            const auto printedAt = static_cast<std::time_t>(query.integer(1));
            taking = printedAt >= from && printedAt < to;
            if (taking) {
                texts.emplace_back();
            }
        }
        if (taking) {
            texts.back() += query.text(2);
        }
    }
    return texts;
}

}  // namespace zavro::emu
