// The log header read from shared memory: it moves with every commit by any connection, holds
// still otherwise, and vouches for a commit of our own only while nobody has committed after it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "WalIndexHeader.h"

namespace {

using namespace zavro::emu;

// One connection to a small WAL database in the test's folder.
class Connection {
  public:
    explicit Connection(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        run("PRAGMA journal_mode=WAL");
        run("CREATE TABLE IF NOT EXISTS t(v INTEGER)");
    }
    ~Connection() { sqlite3_close_v2(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void run(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    void insertRow() { run("INSERT INTO t VALUES(1)"); }
    std::optional<WalIndexHeader> header() { return readWalIndexHeader(db_); }

  private:
    sqlite3* db_ = nullptr;
};

class WalIndexHeaderTest : public ::testing::Test {
  protected:
    TempFolder folder_;
    Connection ours_{folder_.path() / "store.sqlite"};
    Connection other_{folder_.path() / "store.sqlite"};
};

TEST_F(WalIndexHeaderTest, MovesWithEveryCommitByAnyConnectionAndOnlyThen) {
    ours_.insertRow();
    const auto first = ours_.header();
    ASSERT_TRUE(first);
    EXPECT_EQ(ours_.header(), first) << "nobody committed";
    EXPECT_EQ(other_.header(), first) << "both connections read the one shared header";

    other_.insertRow();
    const auto second = ours_.header();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->changeCounter(), first->changeCounter() + 1u);
    EXPECT_EQ(second->lastFrame(), first->lastFrame() + 1u) << "one page of a small table";
    EXPECT_EQ(second->salts(), first->salts()) << "the same log";

    other_.run("SELECT count(*) FROM t");
    other_.run("PRAGMA wal_checkpoint(PASSIVE)");
    EXPECT_EQ(ours_.header(), second) << "reads and a checkpoint commit nothing";

    other_.insertRow();  // the log was folded back whole: this commit starts it over
    const auto third = ours_.header();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->lastFrame(), 1u);
    EXPECT_NE(third->salts(), second->salts());
}

struct CommitCase {
    const char* name;
    std::function<void(Connection& other)> beforeOurs;  // done before our change takes its lock
    std::function<void(Connection& other)> afterOurs;   // done between our commit and our look
    bool vouched;
};

const CommitCase kCommitCases[] = {
    {"nobody_else", [](Connection&) {}, [](Connection&) {}, true},
    {"another_reads_and_checkpoints_after", [](Connection&) {},
     [](Connection& other) {
         other.run("SELECT count(*) FROM t");
         other.run("PRAGMA wal_checkpoint(PASSIVE)");
     },
     true},
    {"another_commits_after", [](Connection&) {}, [](Connection& other) { other.insertRow(); }, false},
    {"another_starts_the_log_over_after", [](Connection&) {},
     [](Connection& other) {
         other.run("PRAGMA wal_checkpoint(RESTART)");
         other.insertRow();
     },
     false},
    // Our own commit starts the log over: it cannot be told from someone else's, so it is not
    // vouched for and the next look asks SQLite.
    {"ours_starts_the_log_over", [](Connection& other) { other.run("PRAGMA wal_checkpoint(RESTART)"); },
     [](Connection&) {}, false},
};

class OwnCommitTest : public WalIndexHeaderTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(OwnCommitTest, IsVouchedForOnlyWhileNobodyCommittedAfterIt) {
    ours_.insertRow();
    other_.insertRow();
    GetParam().beforeOurs(other_);
    ours_.run("BEGIN IMMEDIATE");
    const auto before = ours_.header();
    ours_.run("INSERT INTO t VALUES(2)");
    ours_.run("COMMIT");
    GetParam().afterOurs(other_);
    const auto after = ours_.header();
    ASSERT_TRUE(before);
    ASSERT_TRUE(after);
    EXPECT_EQ(isOwnCommitLatest(*before, *after), GetParam().vouched);
}

INSTANTIATE_TEST_SUITE_P(Commits, OwnCommitTest, ::testing::ValuesIn(kCommitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
