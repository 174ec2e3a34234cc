// A connection to the store that can only read: it never writes the file, not even by folding the
// write-ahead log into it when it closes.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace zavro::emu {

// nullptr with `error` set when the file cannot be opened; a link at its name is never followed.
sqlite3* openReadOnly(const std::filesystem::path& storeFile, std::string& error);

}  // namespace zavro::emu
