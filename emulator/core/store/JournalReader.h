// The journal read page by page over a read-only connection of its own, for windows that browse it:
// reading never takes a lock a writer waits for, and no page holds more than its headings.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zavro::emu {

// One document as the journal holds it: the consecutive entries that share a COO.
struct JournalDocument {
    std::int64_t coo = 0;
    std::int64_t firstId = 0;
    std::int64_t lastId = 0;
    std::time_t printedAt = 0;
    std::string title;  // "CUPOM FISCAL", "LEITURA X"...; the first words of a piece without a header
};

class JournalReader {
  public:
    // Opens an existing store read-only; nullptr with `error` set when it is missing or unreadable.
    static std::unique_ptr<JournalReader> open(const std::filesystem::path& storeFile, std::string& error);
    ~JournalReader();
    JournalReader(const JournalReader&) = delete;
    JournalReader& operator=(const JournalReader&) = delete;

    // Up to `limit` documents made of the entries after `afterId`; the last one may still grow later.
    std::vector<JournalDocument> documentsAfter(std::int64_t afterId, std::size_t limit);
    // The id of the newest entry, 0 when the journal is empty.
    std::int64_t lastEntryId();
    // The document's text as it was printed.
    std::string text(const JournalDocument& document);
    // The texts of the documents whose first entry was printed within [from, to), in order.
    std::vector<std::string> textsBetween(std::time_t from, std::time_t to);

  private:
    explicit JournalReader(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
};

// The title line of a document's first entry: the line after the one with the date and the COO,
// else the first words of its first line.
std::string documentTitle(const std::string& firstEntry);

}  // namespace zavro::emu
