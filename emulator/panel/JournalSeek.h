// Where the journal list jumps to, over a read-only connection of its own: the documents just
// before a place (the newest ones, or those above the rows already shown) and a document by COO.
// Every look is a seek by the primary key, so a jump costs the same on any length of journal.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "JournalReader.h"

class JournalSeek {
  public:
    // nullptr with `error` set when the store cannot be read.
    static std::unique_ptr<JournalSeek> open(const std::filesystem::path& storeFile, std::string& error);
    ~JournalSeek();
    JournalSeek(const JournalSeek&) = delete;
    JournalSeek& operator=(const JournalSeek&) = delete;

    // Up to `limit` whole documents made of the entries before `beforeId`, oldest first.
    std::vector<zavro::emu::JournalDocument> documentsBefore(std::int64_t beforeId, std::size_t limit);
    // The id of the first entry of the document with this COO, 0 when the journal has none.
    std::int64_t firstIdOfCoo(std::int64_t coo);
    // The id of the oldest entry, 0 when the journal is empty.
    std::int64_t firstEntryId();

  private:
    explicit JournalSeek(sqlite3* db) : db_(db) {}
    std::int64_t lastEntryId();

    sqlite3* db_ = nullptr;
};
