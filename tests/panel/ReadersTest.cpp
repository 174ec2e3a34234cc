// What the panel reads without a window: the tape's new lines, where documents end, who holds the port.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "DocumentBreaks.h"
#include "PortHolder.h"
#include "PortLock.h"
#include "TapeFollower.h"

namespace {

void write(const QString& file, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::Append) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | mode));
    out.write(bytes);
}

}  // namespace

TEST(TapeFollowerTest, ReadsOnlyWhatIsNewAndWholeLines) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tape.txt"));
    TapeFollower follower(file);
    EXPECT_TRUE(follower.read().lines.isEmpty());  // no roll yet

    write(file, "um\ndois\ntr");
    EXPECT_EQ(follower.read().lines, QStringList({"um", "dois"}));
    EXPECT_TRUE(follower.read().lines.isEmpty());
    write(file, "ês\n");
    EXPECT_EQ(follower.read().lines, QStringList({"três"}));  // a character split across writes

    write(file, "x\n", QIODevice::Truncate);  // a factory reset starts a new roll
    const TapeFollower::News news = follower.read();
    EXPECT_TRUE(news.restarted);
    EXPECT_EQ(news.lines, QStringList({"x"}));
}

TEST(TapeFollowerTest, LongRollStartsAtADocumentNearItsEnd) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tape.txt"));
    const QByteArray rule(48, '=');
    QByteArray document = rule + "\nCUPOM\n" + rule + "\n\n";
    QByteArray roll;
    for (int i = 0; i < 100; ++i) {
        roll += document;
    }
    write(file, roll);
    TapeFollower follower(file, 10 * document.size() + 5);
    const QStringList lines = follower.read().lines;
    ASSERT_EQ(lines.size(), 10 * 4);
    EXPECT_EQ(lines.first(), QString::fromLatin1(rule));
}

TEST(DocumentBreaksTest, TheRuleUnderTheFooterClosesTheDocument) {
    DocumentBreaks breaks;
    const QString rule(48, u'=');
    const QString footer = QStringLiteral("ZAVRO EMULADOR               16/12/2026 10:00:00");
    // A caller's own line of '=' inside a report, and a rule opening a document, close nothing.
    const QStringList lines{rule, "CUPOM", footer, rule, "", rule, rule, "X", footer, rule};
    QList<int> closing;
    for (int i = 0; i < lines.size(); ++i) {
        if (breaks.closesDocument(lines[i])) {
            closing.append(i);
        }
    }
    EXPECT_EQ(closing, QList<int>({3, 9}));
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
