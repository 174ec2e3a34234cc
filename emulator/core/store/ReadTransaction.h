// One snapshot for a read made of several statements: a writer that commits between them cannot
// make them disagree (a document row without the entries it names, a page counted twice).
#pragma once

#include <sqlite3.h>

namespace zavro::emu {

class ReadTransaction {
  public:
    // Begins unless the connection is already inside a transaction, which then covers this read too.
    explicit ReadTransaction(sqlite3* db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

  private:
    sqlite3* db_;
    bool began_ = false;
};

}  // namespace zavro::emu
