// One read transaction for as long as it lives, so that a read made of several statements (the state,
// the fiscal memory, the journal, a document and its entries) comes from one commit however other
// processes commit meanwhile.
#pragma once

#include <sqlite3.h>

namespace zavro::emu {

class Store;

class ReadTransaction {
  public:
    // On a connection of a reader's own. Begins unless the connection is already inside a
    // transaction, which then covers this read too.
    explicit ReadTransaction(sqlite3* db);
    // On the store's connection, through its prepared statements; nullptr holds nothing.
    explicit ReadTransaction(Store* store);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    // False when the transaction could not begin.
    bool ok() const { return ok_; }

  private:
    sqlite3* db_ = nullptr;   // the connection whose transaction this one ends
    Store* store_ = nullptr;  // or the store whose transaction this one ends
    bool ok_ = true;
};

}  // namespace zavro::emu
