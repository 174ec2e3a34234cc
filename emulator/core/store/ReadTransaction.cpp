#include "store/ReadTransaction.h"

#include "store/Store.h"

namespace zavro::emu {

ReadTransaction::ReadTransaction(sqlite3* db) {
    if (sqlite3_get_autocommit(db) == 0) {
        return;
    }
    ok_ = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    db_ = ok_ ? db : nullptr;
}

ReadTransaction::ReadTransaction(Store* store) {
    if (store == nullptr || sqlite3_get_autocommit(store->db_) == 0) {
        return;
    }
    ok_ = store->beginRead();
    store_ = ok_ ? store : nullptr;
}

// A read-only transaction has nothing to keep: its end only lets the next read see newer commits.
ReadTransaction::~ReadTransaction() {
    if (store_ != nullptr) {
        store_->endRead();
    } else if (db_ != nullptr && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

}  // namespace zavro::emu
