#include "ReadTransaction.h"

namespace zavro::emu {

ReadTransaction::ReadTransaction(sqlite3* db) : db_(db) {
    began_ = sqlite3_get_autocommit(db_) != 0 &&
             sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A read-only transaction has nothing to keep: its end only lets the next read see newer commits.
ReadTransaction::~ReadTransaction() {
    if (began_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

}  // namespace zavro::emu
