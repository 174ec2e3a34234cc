// The tape is the journal's readable copy: whatever happens between the paper and the commit, the
// next open leaves on the tape exactly what the journal holds.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"

namespace {

class TapeJournalTest : public InterfaceTest {
  protected:
    void restart() { zavro::emu::exports::resetDevice(); }

    // Every journal entry's text, in order: what the tape must read.
    std::string journalText() const {
        sqlite3* db = nullptr;
        std::string text;
        if (sqlite3_open_v2((folder_.path() / "printer.sqlite").c_str(), &db, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK) {
            sqlite3_stmt* query = nullptr;
            sqlite3_prepare_v2(db, "SELECT body FROM journal ORDER BY id", -1, &query, nullptr);
            while (sqlite3_step(query) == SQLITE_ROW) {
                text += reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            }
            sqlite3_finalize(query);
        }
        sqlite3_close(db);
        return text;
    }

    void sellAndClose(const char16_t* description) {
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", description, u"1", 0, u"un", u"1234", 2, u"Ta", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"1234", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    }
};

// The process dies with the sale on the paper but not in the store: the sale never happened, and
// the paper for it goes.
TEST_F(TapeJournalTest, KillBetweenThePaperAndTheCommitLeavesTheTapeAsTheJournal) {
    openPortAndDay();
    sellAndClose(u"Primeiro");
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        restart();
        ZAVRO_Serial_Abrir_Porta(38400, 3);
        zavro::emu::exports::device().setBeforeCommitHook([] { ::_exit(0); });
        ZAVRO_Fiscal_Vender_Item(u"2", u"Perdido", u"1", 0, u"un", u"999", 2, u"Ta", 1);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not stop before its commit";
    ASSERT_NE(readFile("tape.txt").find("Perdido"), std::string::npos);

    restart();
    openPort();
    EXPECT_EQ(readFile("tape.txt").find("Perdido"), std::string::npos);
    EXPECT_EQ(readFile("tape.txt"), journalText());
    EXPECT_EQ(query(ZAVRO_Obter_Estado_Cupom, 57).substr(0, 8), "01,1,000");
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"3", u"Depois", u"1", 0, u"un", u"100", 2, u"Ta", 1), 0);
    EXPECT_EQ(readFile("tape.txt"), journalText());
}

struct TapeDamage {
    const char* name;
    void (*damage)(const std::filesystem::path& tape);
};

const TapeDamage kTapeDamages[] = {
    {"removed", [](const std::filesystem::path& tape) { std::filesystem::remove(tape); }},
    {"cut_inside_a_document",
     [](const std::filesystem::path& tape) {
         std::filesystem::resize_file(tape, std::filesystem::file_size(tape) * 2 / 3);
     }},
    {"cut_to_nothing", [](const std::filesystem::path& tape) { std::filesystem::resize_file(tape, 0); }},
};

// A tape that missed the end of the journal (a crash after the commit, a user's truncation) is
// completed from it when the printer opens, without printing anything twice.
TEST_F(TapeJournalTest, TapeShortOfTheJournalIsCompletedOnOpen) {
    for (const auto& c : kTapeDamages) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ::setenv("ZAVRO_EMU_DIR", folder.path().c_str(), 1);
        restart();
        openPortAndDay();
        sellAndClose(u"Primeiro");
        sellAndClose(u"Segundo");
        ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
        const auto tape = folder.path() / "tape.txt";
        std::ifstream in(tape, std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        c.damage(tape);
        restart();
        openPort();
        std::ifstream after(tape, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), std::istreambuf_iterator<char>()),
                  whole);
        restart();
    }
}

}  // namespace
