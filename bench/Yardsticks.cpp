/*
 * Provides two commits to measure a sale against. The bare one is a single insert; the sale-shaped
 * one wraps three inserts and an append to a tape file in a transaction, then reads the data
 * version. Both open their database and prepare their statements on construction, so commit() only
 * steps them, and both release them on destruction.
 */
#include "Yardsticks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "BenchFolder.h"

namespace bench {

namespace {

// `pageSize` 0 keeps SQLite's default.
sqlite3* openDatabase(const char* name, const char* table, int pageSize = 0) {
    sqlite3* db = nullptr;
    const auto file = benchFolder() / name;
    const std::string pages = pageSize == 0 ? "" : "PRAGMA page_size=" + std::to_string(pageSize) + ";";
    const std::string setUp = pages + "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;" +
                              "CREATE TABLE IF NOT EXISTS " + table + "(id INTEGER PRIMARY KEY, note TEXT)";
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, setUp.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot set up %s: %s\n", file.c_str(), sqlite3_errmsg(db));
        std::exit(1);
    }
    return db;
}

sqlite3_stmt* prepared(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    return statement;
}

// `expected` is SQLITE_DONE for writes and SQLITE_ROW for the version query. The reset also ends
// the read a returned row would keep open.
bool stepped(sqlite3_stmt* statement, int expected) {
    const bool ok = sqlite3_step(statement) == expected;
    sqlite3_reset(statement);
    return ok;
}

}  // namespace

BareCommit::BareCommit()
    : db_(openDatabase("bare.sqlite", "rows")),
      insert_(prepared(db_, "INSERT INTO rows(note) VALUES('Produto XYZ 1000 x 3500')")) {}

BareCommit::~BareCommit() {
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
}

// Outside an explicit transaction the step is its own commit.
bool BareCommit::commit() {
    return stepped(insert_, SQLITE_DONE);
}

// With the store's pages of 1 KiB.
SaleShapedCommit::SaleShapedCommit() : db_(openDatabase("sale-shaped.sqlite", "items", 1024)) {
    // A table must exist before its insert can be prepared. For "items", already made by
    // openDatabase(), the CREATE does nothing.
    for (const char* table : {"items", "totals", "journal"}) {
        sqlite3_exec(
            db_,
            (std::string("CREATE TABLE IF NOT EXISTS ") + table + "(id INTEGER PRIMARY KEY, note TEXT)")
                .c_str(),
            nullptr, nullptr, nullptr);
        inserts_.push_back(
            prepared(db_, std::string("INSERT INTO ") + table + "(note) VALUES('Produto XYZ 1000 x 3500')"));
    }
    begin_ = prepared(db_, "BEGIN IMMEDIATE");
    commit_ = prepared(db_, "COMMIT");
    version_ = prepared(db_, "PRAGMA data_version");
    tape_ = ::open((benchFolder() / "sale-shaped-tape.txt").c_str(),
                   O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

SaleShapedCommit::~SaleShapedCommit() {
    for (sqlite3_stmt* statement : inserts_) {
        sqlite3_finalize(statement);
    }
    sqlite3_finalize(begin_);
    sqlite3_finalize(commit_);
    sqlite3_finalize(version_);
    if (tape_ >= 0) {
        ::close(tape_);
    }
    sqlite3_close(db_);
}

// After the begin, each step stands to the left of `&& ok`, so it runs even when an earlier one
// failed. The COMMIT is therefore reached on every path and one failure still makes the result
// false. A tape that did not open (-1) skips the begin.
bool SaleShapedCommit::commit() {
    static const std::string line =
        "001 78912341234 Produto XYZ\n1,000 Cx X 3,500 Ta 18,00%                 3,50\n";
    bool ok = tape_ >= 0 && stepped(begin_, SQLITE_DONE);
    for (sqlite3_stmt* insert : inserts_) {
        ok = stepped(insert, SQLITE_DONE) && ok;
    }
    ok = ::write(tape_, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ok;
    ok = stepped(commit_, SQLITE_DONE) && ok;
    return stepped(version_, SQLITE_ROW) && ok;
}

}  // namespace bench
