// What the emulator's sale is measured against, in databases on the same disk as its store:
// the bare durable SQLite commit of one small row (WAL, synchronous=FULL), and what the sale's
// rows cost in plain SQLite.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace bench {

// One small row, committed on its own.
class BareCommit {
  public:
    BareCommit();
    ~BareCommit();
    BareCommit(const BareCommit&) = delete;
    BareCommit& operator=(const BareCommit&) = delete;
    bool commit();

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

// One transaction of one small row in each of three tables (the item, the totals, the journal
// entry), in pages of 1 KiB like the store's, its line appended to a tape file, then the status
// query's data_version read, all through plain SQLite: the sale's rows without the library's own
// work.
class SaleShapedCommit {
  public:
    SaleShapedCommit();
    ~SaleShapedCommit();
    SaleShapedCommit(const SaleShapedCommit&) = delete;
    SaleShapedCommit& operator=(const SaleShapedCommit&) = delete;
    bool commit();

  private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> inserts_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* version_ = nullptr;
    int tape_ = -1;
};

}  // namespace bench
