/*
 * Opens the store for reading, waiting up to a second on a locked database.
 */
#include "store/ReadOnlyConnection.h"

namespace zavro::emu {

sqlite3* openReadOnly(const std::filesystem::path& storeFile, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) !=
        SQLITE_OK) {
        error = "cannot open the store: " + std::string(db != nullptr ? sqlite3_errmsg(db) : "out of memory");
        // SQLite can give a handle even when opening fails, so it is closed here; closing null
        // does nothing.
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, 1000);
    return db;
}

}  // namespace zavro::emu
