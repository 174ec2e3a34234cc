#include "ReadTransaction.h"

#include <sqlite3.h>

#include "Store.h"

namespace zavro::emu {

ReadTransaction::ReadTransaction(Store* store) {
    if (store == nullptr || sqlite3_get_autocommit(store->db_) == 0) {
        return;
    }
    ok_ = store->beginRead();
    began_ = ok_ ? store : nullptr;
}

ReadTransaction::~ReadTransaction() {
    if (began_ != nullptr) {
        began_->endRead();
    }
}

}  // namespace zavro::emu
