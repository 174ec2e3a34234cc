// What the panel reads without a window: the tape's new lines and where they end, who holds the port.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "TapeFollower.h"
#include "runtime/device/PortHolder.h"
#include "runtime/device/PortLock.h"

namespace {

void write(const QString& file, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::Append) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | mode));
    out.write(bytes);
}

}  // namespace

TEST(TapeFollowerTest, ReadsOnlyWhatIsNewAndWholeLinesWithWhereEachEnds) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tape.txt"));
    TapeFollower follower(file);
    EXPECT_TRUE(follower.read().lines.isEmpty());  // no roll yet

    write(file, "um\ndois\ntr");
    TapeFollower::News news = follower.read();
    EXPECT_EQ(news.lines, QStringList({"um", "dois"}));
    EXPECT_EQ(news.start, 0);
    EXPECT_EQ(news.lineEnds, QList<qint64>({3, 8}));
    EXPECT_TRUE(follower.read().lines.isEmpty());
    write(file, "ês\n");
    news = follower.read();
    EXPECT_EQ(news.lines, QStringList({"três"}));  // a character split across writes
    EXPECT_EQ(news.start, 8);
    EXPECT_EQ(news.lineEnds, QList<qint64>({14}));  // bytes, not characters

    write(file, "x\n", QIODevice::Truncate);  // a factory reset starts a new roll
    news = follower.read();
    EXPECT_TRUE(news.restarted);
    EXPECT_EQ(news.lines, QStringList({"x"}));
    EXPECT_EQ(news.lineEnds, QList<qint64>({2}));
}

// A long roll starts where the journal says a document starts, whatever the text looks like there;
// without an answer, at the first whole line of its tail.
TEST(TapeFollowerTest, LongRollStartsWhereTheJournalSaysADocumentStarts) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tape.txt"));
    const QByteArray rule(48, '=');
    // Rules inside a document, as a report's own lines may print them.
    const QByteArray document = rule + "\n\n" + rule + "\nCUPOM\n" + rule + "\n\n";
    QByteArray roll;
    for (int i = 0; i < 100; ++i) {
        roll += document;
    }
    write(file, roll);
    const qint64 tail = 10 * document.size() + 5;
    const qint64 tailStart = roll.size() - tail;
    const qint64 nextDocument = (tailStart / document.size() + 1) * document.size();
    qint64 askedFrom = -1;
    TapeFollower follower(file, tail);
    const TapeFollower::News news = follower.read([&](qint64 from) -> std::optional<qint64> {
        askedFrom = from;
        return nextDocument;
    });
    EXPECT_EQ(askedFrom, tailStart);
    EXPECT_EQ(news.start, nextDocument);
    ASSERT_EQ(news.lines.size(), 10 * 6);  // the last ten documents
    EXPECT_EQ(news.lines.first(), QString::fromLatin1(rule));
    EXPECT_EQ(news.lines[2], QString::fromLatin1(rule));

    TapeFollower unanswered(file, tail);
    const TapeFollower::News fromALine = unanswered.read([](qint64) { return std::nullopt; });
    EXPECT_EQ(fromALine.start, roll.indexOf('\n', tailStart) + 1);
}

TEST(PortHolderTest, ReadsTheKernelsLockLines) {
    struct Case {
        const char* line;
        std::optional<long> pid;
    } cases[] = {
        {"1: FLOCK  ADVISORY  WRITE 4242 08:01:131075 0 EOF", 4242},
        {"2: FLOCK  ADVISORY  WRITE 4242 08:01:131076 0 EOF", std::nullopt},   // another file
        {"3: FLOCK  ADVISORY  WRITE 4242 08:02:131075 0 EOF", std::nullopt},   // another disk
        {"4: -> FLOCK  ADVISORY  WRITE 77 08:01:131075 0 EOF", std::nullopt},  // only waiting
        {"5: POSIX  ADVISORY  WRITE 99 fd:01:131075 0 EOF", std::nullopt},
        {"garbage", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zavro::emu::lockHolderPid(c.line, 8, 1, 131075), c.pid) << c.line;
    }
}

TEST(PortHolderTest, FindsThisProcessHoldingThePort) {
    QTemporaryDir dir;
    const std::filesystem::path lock = dir.filePath(QStringLiteral("port.lock")).toStdString();
    zavro::emu::PortLock port(lock);
    EXPECT_FALSE(zavro::emu::findPortHolder(lock));
    ASSERT_EQ(port.acquire(), zavro::emu::PortLock::Outcome::Acquired);
    const auto holder = zavro::emu::findPortHolder(lock);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->pid, ::getpid());
    EXPECT_FALSE(holder->program.empty());
    port.release();
    EXPECT_FALSE(zavro::emu::findPortHolder(lock));
}
