// The panel's watcher of the printer's folder: one wake per burst of writes, files that appear or
// are replaced after the watch began, and the slow timer that wakes it when nothing is reported.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "FolderWatcher.h"

namespace {

using namespace std::chrono_literals;

// Long enough that only notifications wake the watcher within a test.
constexpr FolderWatcher::Timing kNotificationsOnly{30ms, 1h};
// How long a test waits for a wake that must come.
constexpr int kWaitMs = 5000;

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class FolderWatcherTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
};

TEST_F(FolderWatcherTest, ABurstOfWritesWakesItOnce) {
    write(path("tape.txt"), "first\n");
    FolderWatcher watcher(folder.path(), {QStringLiteral("tape.txt")}, kNotificationsOnly);
    QSignalSpy woken(&watcher, &FolderWatcher::changed);
    for (int i = 0; i < 20; ++i) {
        write(path("tape.txt"), "line\n");
    }
    ASSERT_TRUE(woken.wait(kWaitMs));
    QTest::qWait(200);  // well past the coalescing delay: a second wake would have come by now
    EXPECT_EQ(woken.count(), 1);
}

TEST_F(FolderWatcherTest, AFileCreatedAfterTheWatchIsWatchedOnceItExists) {
    FolderWatcher watcher(folder.path(), {QStringLiteral("tape.txt"), QStringLiteral("last-outcome")},
                          kNotificationsOnly);
    EXPECT_EQ(watcher.watchedPaths(), QStringList{folder.path()});
    QSignalSpy woken(&watcher, &FolderWatcher::changed);
    write(path("tape.txt"), "first\n");
    ASSERT_TRUE(woken.wait(kWaitMs));  // the folder reported the new file
    EXPECT_TRUE(watcher.watchedPaths().contains(path("tape.txt")));
    EXPECT_FALSE(watcher.watchedPaths().contains(path("last-outcome")));
    woken.clear();
    write(path("tape.txt"), "second\n");  // a change inside the file, which the folder does not report
    EXPECT_TRUE(woken.wait(kWaitMs));
}

TEST_F(FolderWatcherTest, AFileReplacedByRenameIsFollowedToTheNewOne) {
    write(path("tape.txt"), "old\n");
    FolderWatcher watcher(folder.path(), {QStringLiteral("tape.txt")}, kNotificationsOnly);
    QSignalSpy woken(&watcher, &FolderWatcher::changed);
    write(path("tape.new"), "new\n");
    ASSERT_TRUE(QFile::remove(path("tape.txt")));
    ASSERT_TRUE(QFile::rename(path("tape.new"), path("tape.txt")));
    ASSERT_TRUE(woken.wait(kWaitMs));
    EXPECT_TRUE(watcher.watchedPaths().contains(path("tape.txt")));
    woken.clear();
    write(path("tape.txt"), "appended\n");
    EXPECT_TRUE(woken.wait(kWaitMs));
}

TEST_F(FolderWatcherTest, TheSlowTimerWakesItWhenNothingIsReported) {
    FolderWatcher watcher(folder.path(), {}, FolderWatcher::Timing{30ms, 50ms});
    QSignalSpy woken(&watcher, &FolderWatcher::changed);
    EXPECT_TRUE(woken.wait(kWaitMs));
}

}  // namespace
