// A store changed behind the printer's back, or left half-written by a killed process: what does not
// hold together is refused untouched, what a crash left over is tidied, nothing is wiped under a
// program's open document.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"
#include "runtime/device/PanelReset.h"
#include "store/StoreLayout.h"

namespace {

namespace fs = std::filesystem;
namespace layout = zavro::emu::layout;

// What chattr +i / -i does, without the program.
bool setImmutable(const fs::path& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return set;
}

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TamperedStoreTest : public InterfaceTest {
  protected:
    void restart() { zavro::emu::exports::resetDevice(); }
    fs::path store() const { return folder_.path() / "printer.sqlite"; }

    // A printer with a day reduced and a second one open with a receipt, then closed.
    void printerWithHistory() {
        openPortAndDay();
        closeAReceipt();
        ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(0), 0);
        advanceClock(24 * 3600);
        ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
        closeAReceipt();
        ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
        restart();
    }
    static void closeAReceipt() {
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"350", 2, u"Ta", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"350", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    }
    // Plain SQLite from another program, which leaves its changes in the write-ahead log.
    void tamper(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        char* message = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << "\n" << sql;
        sqlite3_free(message);
        sqlite3_close(db);
    }
};

struct Tampering {
    const char* name;
    std::string sql;
    const char* reason;  // what the refusal names
};

const std::string kCountersUnguarded =
    "DROP TRIGGER counters_never_removed; DROP TRIGGER counters_never_replaced_lower; "
    "DROP TRIGGER counters_never_decrease;";
const std::string kCountersGuarded = std::string(layout::kCounterRemovalGuards) + layout::kCounterUpdateGuard;

const Tampering kTamperings[] = {
    {"journal_dropped", "DROP TRIGGER journal_no_update; DROP TRIGGER journal_no_delete; DROP TABLE journal",
     "table journal is missing"},
    {"guard_dropped", "DROP TRIGGER counters_never_replaced_lower", "trigger counters_never_replaced_lower"},
    {"coo_row_deleted", kCountersUnguarded + "DELETE FROM counters WHERE name = 'COO';" + kCountersGuarded,
     "counter COO has no row"},
    // The table's own check refuses a negative GT; text passes it.
    {"grand_total_not_a_number",
     kCountersUnguarded + "UPDATE counters SET value = 'abc' WHERE name = 'GT';" + kCountersGuarded,
     "counter GT holds 'abc'"},
    {"grand_total_below_the_last_z",
     kCountersUnguarded + "UPDATE counters SET value = 1 WHERE name = 'GT';" + kCountersGuarded,
     "GT (1) is below the last Z's GT (350)"},
    {"coo_ahead_of_the_journal", "UPDATE counters SET value = value + 1 WHERE name = 'COO'",
     "is not the journal's last COO"},
    {"crz_ahead_of_the_fiscal_memory", "UPDATE counters SET value = value + 1 WHERE name = 'CRZ'",
     "is not the number of fiscal-memory records"},
    {"day_flag_not_a_flag", "UPDATE device SET value = 'x' WHERE key = 'day.open'",
     "flag day.open holds 'x'"},
    {"open_document_unknown", "UPDATE device SET value = 5 WHERE key = 'document'",
     "value document holds '5'"},
    {"slot_naming_no_document", "UPDATE device SET value = 999 WHERE key = 'slot.closed_receipt'",
     "slot.closed_receipt names no document"},
};

TEST_F(TamperedStoreTest, AStoreThatDoesNotHoldTogetherIsRefusedWithItsReasonAndLeftAsItWas) {
    printerWithHistory();
    const std::string pristine = fileBytes(store());
    for (const auto& c : kTamperings) {
        SCOPED_TRACE(c.name);
        fs::remove(store().string() + "-wal");
        fs::remove(store().string() + "-shm");
        std::ofstream(store(), std::ios::binary) << pristine;
        tamper(c.sql);
        const std::string before = fileBytes(store());
        const std::string logBefore = fileBytes(store().string() + "-wal");
        ASSERT_FALSE(logBefore.empty()) << "the tampering should stand in the log";
        EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
        const Status status = readStatus();
        EXPECT_EQ(status.communication, 0x0003u);
        EXPECT_EQ(status.execution, 0x0002u);
        EXPECT_NE(zavro::emu::exports::device().storeError().find(c.reason), std::string::npos)
            << zavro::emu::exports::device().storeError();
        restart();
        EXPECT_EQ(fileBytes(store()), before);
        EXPECT_EQ(fileBytes(store().string() + "-wal"), logBefore);
    }
}

// The GT's guards see every way of writing it, a replacing insert included.
TEST_F(TamperedStoreTest, TheGrandTotalCannotBeLoweredByAnyPlainWrite) {
    printerWithHistory();
    for (const char* sql :
         {"INSERT OR REPLACE INTO counters VALUES('GT', 0)",
          "UPDATE counters SET value = 0 WHERE name = 'GT'",
          "UPDATE counters SET name = 'gt' WHERE name = 'GT'", "DELETE FROM counters WHERE name = 'GT'"}) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
        EXPECT_NE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    openPort();
    EXPECT_EQ(query(ZAVRO_Obter_GT, 18), "000000000000000700");
}

TEST_F(TamperedStoreTest, AFactoryResetWaitsForTheOpenDocumentOfAPerCommandProgram) {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Fechar_Porta_CMD(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"900", 2, u"Ta", 1), 0);
    // Between two commands the port is free, but the receipt is not the reset's to wipe.
    EXPECT_EQ(zavro::emu::resetWhilePortFree(folder_.path()), zavro::emu::ResetOutcome::DocumentOpen);
    EXPECT_EQ(query(ZAVRO_Obter_GT, 18), "000000000000000900");
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"2", u"Item", u"1", 0, u"un", u"100", 2, u"Ta", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
    EXPECT_EQ(zavro::emu::resetWhilePortFree(folder_.path()), zavro::emu::ResetOutcome::Done);
}

// A cheque printed by a process killed before its commit is cut off the slips when the printer next
// opens, so the slips and the MICR reading tell what the store holds.
TEST_F(TamperedStoreTest, SlipsOfACommandThatNeverCommittedAreCutBack) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_Cheque_ImprimirEX(u"001", u"50000", 2, u"Fulano", u"Sao Paulo", u"10032005", u""), 0);
    const std::string slips = readFile("slips.txt");
    const std::string micr = query(ZAVRO_Cheque_Ler_MICR, 40);
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    restart();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ZAVRO_Serial_Abrir_Porta(38400, 3);
        zavro::emu::exports::device().setBeforeCommitHook([] { ::kill(::getpid(), SIGKILL); });
        ZAVRO_Cheque_ImprimirEX(u"237", u"70000", 2, u"Beltrano", u"Sao Paulo", u"10032005", u"");
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_NE(readFile("slips.txt"), slips) << "the killed command printed its cheque";
    openPort();
    EXPECT_EQ(readFile("slips.txt"), slips);
    EXPECT_EQ(query(ZAVRO_Cheque_Ler_MICR, 40), micr);
}

// Temporary files of a killed process go at the next open; those of a living one stay.
TEST_F(TamperedStoreTest, TemporaryFilesOfAKilledProcessAreRemovedAtTheNextOpen) {
    openPort();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Salvar_LeituraX(u"c:\\temp\\x.txt"), 0);
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    restart();
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(::getpid());
    const fs::path leftovers[] = {folder_.path() / ("last-outcome.tmp-" + dead + "-a1B2c3"),
                                  folder_.path() / ("printer.sqlite.new-" + dead),
                                  folder_.path() / "files/c/temp" / (".x.txt.tmp-" + dead + "-1")};
    const fs::path kept[] = {folder_.path() / ("last-outcome.tmp-" + alive + "-a1B2c3"),
                             folder_.path() / "files/c/temp" / (".x.txt.tmp-" + alive + "-1"),
                             folder_.path() / "files/c/temp/x.txt"};
    for (const auto& file : leftovers) {
        std::ofstream(file) << "half";
    }
    for (const auto& file : kept) {
        std::ofstream(file, std::ios::app) << "half";
    }
    openPort();
    for (const auto& file : leftovers) {
        EXPECT_FALSE(fs::exists(file)) << file;
    }
    for (const auto& file : kept) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
}

TEST_F(TamperedStoreTest, AnImmutableFolderIsNamedAsTheCause) {
    openPort();
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    restart();
    if (!setImmutable(folder_.path(), true)) {
        GTEST_SKIP() << "the immutable attribute cannot be set here (it needs the superuser)";
    }
    EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    const std::string error = zavro::emu::exports::device().storeError();
    setImmutable(folder_.path(), false);
    EXPECT_NE(error.find("is immutable (chattr +i)"), std::string::npos) << error;
    EXPECT_EQ(readStatus().communication, 0x0003u);
}

}  // namespace
