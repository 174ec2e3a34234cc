// The store's disk layer: a log frame's header is held back and joined to its page, yet the file
// always ends up with what SQLite wrote, in order, before anything else looks at it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "FrameWriteVfs.h"
#include "SqliteStatement.h"
#include "TempFolder.h"

namespace {

using namespace zavro::emu;

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A log file opened through the layer the way SQLite opens one, next to an empty database file.
class RawLog {
  public:
    explicit RawLog(const std::filesystem::path& folder)
        : database_((folder / "store.sqlite").string()),
          vfs_(sqlite3_vfs_find(frameWriteVfsName())),
          memory_(static_cast<std::size_t>(vfs_->szOsFile) / sizeof(std::max_align_t) + 1) {
        std::ofstream(database_).flush();
        name_ = sqlite3_create_filename(database_.c_str(), (database_ + "-journal").c_str(),
                                        (database_ + "-wal").c_str(), 0, nullptr);
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_WAL;
        open_ = vfs_->xOpen(vfs_, sqlite3_filename_wal(name_), file(), flags, nullptr) == SQLITE_OK;
    }
    ~RawLog() {
        close();
        sqlite3_free_filename(name_);
    }
    RawLog(const RawLog&) = delete;
    RawLog& operator=(const RawLog&) = delete;

    bool opened() const { return open_; }
    sqlite3_file* file() { return reinterpret_cast<sqlite3_file*>(memory_.data()); }
    const sqlite3_io_methods& methods() { return *file()->pMethods; }
    std::filesystem::path path() const { return database_ + "-wal"; }
    void close() {
        if (open_) {
            methods().xClose(file());
            open_ = false;
        }
    }

  private:
    std::string database_;
    sqlite3_vfs* vfs_;
    std::vector<std::max_align_t> memory_;
    sqlite3_filename name_ = nullptr;
    bool open_ = false;
};

const std::string kLogHeader(32, 'w');
const std::string kFrameHeader(24, '\0');  // commit size 0: a frame of a commit still going on
const std::string kPage(1024, 'p');
const std::string kWritten = kLogHeader + kFrameHeader + kPage;

std::string commitFrameHeader() {
    std::string header(24, '\0');
    header[7] = 3;  // the database's size in pages after the commit
    return header;
}

void write(RawLog& log, const std::string& bytes, sqlite3_int64 offset) {
    ASSERT_EQ(log.methods().xWrite(log.file(), bytes.data(), static_cast<int>(bytes.size()), offset),
              SQLITE_OK);
}

struct HeldCase {
    const char* name;
    std::function<void(RawLog&)> next;  // what follows the log's header and one frame, end to end
    std::string expected;               // the whole file afterwards, read from outside
};

const HeldCase kHeldCases[] = {
    {"a_flush", [](RawLog& log) { log.methods().xSync(log.file(), SQLITE_SYNC_FULL); }, kWritten},
    {"a_write_elsewhere",
     [](RawLog& log) {
         write(log, "x", 0);
         log.methods().xSync(log.file(), SQLITE_SYNC_FULL);
     },
     "x" + kWritten.substr(1)},
    {"a_read",
     [](RawLog& log) {
         std::string back(1024, '\0');
         EXPECT_EQ(log.methods().xRead(log.file(), back.data(), 1024, 56), SQLITE_OK);
         EXPECT_EQ(back, kPage);
     },
     kWritten},
    {"its_size",
     [](RawLog& log) {
         sqlite3_int64 size = 0;
         log.methods().xFileSize(log.file(), &size);
         EXPECT_EQ(size, 1080);
     },
     kWritten},
    {"a_truncation", [](RawLog& log) { log.methods().xTruncate(log.file(), 40); }, kWritten.substr(0, 40)},
    {"closing", [](RawLog& log) { log.close(); }, kWritten},
    // The last frame of a commit: in the file at once, before SQLite publishes the commit.
    {"a_commit_frame",
     [](RawLog& log) {
         write(log, commitFrameHeader(), 1080);
         write(log, kPage, 1104);
     },
     kWritten + commitFrameHeader() + kPage},
    // More than the layer holds at once: written as it goes, in order.
    {"a_long_run",
     [](RawLog& log) {
         for (int frame = 0; frame < 400; ++frame) {
             write(log, kFrameHeader, 1080 + frame * 1048);
             write(log, kPage, 1104 + frame * 1048);
         }
         log.methods().xSync(log.file(), SQLITE_SYNC_FULL);
     },
     [] {
         std::string all = kWritten;
         for (int frame = 0; frame < 400; ++frame) {
             all += kFrameHeader + kPage;
         }
         return all;
     }()},
};

class HeldWritesTest : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldWritesTest, AreInTheFileBeforeWhateverFollows) {
    TempFolder folder;
    RawLog log(folder.path());
    ASSERT_TRUE(log.opened());
    write(log, kLogHeader, 0);
    write(log, kFrameHeader, 32);
    write(log, kPage, 56);
    GetParam().next(log);
    const std::string written = fileText(log.path());
    const auto differ =
        std::mismatch(written.begin(), written.end(), GetParam().expected.begin(), GetParam().expected.end());
    EXPECT_TRUE(written == GetParam().expected)
        << written.size() << " bytes written, " << GetParam().expected.size()
        << " expected, first difference at " << (differ.first - written.begin());
}

INSTANTIATE_TEST_SUITE_P(Follows, HeldWritesTest, ::testing::ValuesIn(kHeldCases),
                         [](const auto& info) { return std::string(info.param.name); });

void run(sqlite3* db, const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// Commits through the layer by a process that dies without closing: plain SQLite finds every one
// of them in the log it left, frames and checksums intact, small rows and rows over many pages.
// Without a flush at each commit (synchronous=NORMAL) the layer's own writing is all there is.
class DeadWriterTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DeadWriterTest, LeavesALogPlainSQLiteReadsWhole) {
    TempFolder folder;
    const std::string store = (folder.path() / "store.sqlite").string();
    const pid_t child = ::fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        const std::string setUp =
            std::string("PRAGMA page_size=1024; PRAGMA journal_mode=WAL; PRAGMA synchronous=") + GetParam() +
            "; PRAGMA wal_autocheckpoint=50; CREATE TABLE t(n INTEGER, body TEXT)";
        if (sqlite3_open_v2(store.c_str(), &db, flags, frameWriteVfsName()) != SQLITE_OK ||
            sqlite3_exec(db, setUp.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            ::_exit(2);
        }
        for (int n = 1; n <= 300; ++n) {
            const std::string sql = "INSERT INTO t VALUES(" + std::to_string(n) + ", printf('%.*c', " +
                                    std::to_string(n % 7 == 0 ? 5000 : 20) + ", 'x'))";
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                ::_exit(3);
            }
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_GT(std::filesystem::file_size(store + "-wal"), 0u) << "the log was left as it was";

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(singleText(db, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(singleText(db, "SELECT count(*) || ' ' || sum(n) || ' ' || sum(length(body)) FROM t"),
              "300 45150 " + std::to_string(42 * 5000 + 258 * 20));
    run(db, "INSERT INTO t VALUES(301, 'after')");
    sqlite3_close_v2(db);
}

INSTANTIATE_TEST_SUITE_P(Synchronous, DeadWriterTest, ::testing::Values("FULL", "NORMAL"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
