// Durable memory: GT across restarts, one port holder across processes, kills mid-sale, damaged stores.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"

namespace {

class DurabilityTest : public InterfaceTest {
  protected:
    // Starts a fresh library state on the same folder, as a new program run would.
    void restart() { zavro::emu::exports::resetDevice(); }

    // Read in binary and whole, so two readings can be compared byte for byte.
    std::string fileBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// One sale of 12,34 paid exactly, so the grand total grows by 1234 and no change is due.
void sellAndClose() {
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"1234", 2, u"Ta", 1), 0);
    // The amount is not needed but the call is, as payment is refused before the subtotal. The
    // temporary buffer lives until the statement ends, long enough for the library to write into
    // it.
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"1234", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
}

TEST_F(DurabilityTest, GrandTotalAndCountersSurviveARestart) {
    openPortAndDay();
    sellAndClose();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    restart();
    openPort();
    // The first 18 characters are the total in cents, padded with zeros; the rest of the answer is
    // left out of the comparison.
    EXPECT_EQ(query(ZAVRO_Obter_GT, 20).substr(0, 18), "000000000000001234");
    EXPECT_EQ(query(ZAVRO_Obter_Contadores, 100).substr(0, 21), "COO:000002 CCF:000001");
    EXPECT_NE(query(ZAVRO_Obter_Contadores, 100).find("CRZ:000001"), std::string::npos);
}

TEST_F(DurabilityTest, OpenReceiptSurvivesARestart) {
    openReceiptWithItem();
    restart();
    // Only the port is opened again, not the day: the day and the receipt must both come back from
    // the store.
    openPort();
    EXPECT_EQ(readStatus().fiscal, 0xC081u);
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"350", 2, u"", u""), 0);
    EXPECT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
}

TEST_F(DurabilityTest, SecondProcessIsRefusedThePortUntilTheHolderDies) {
    // Two pipes fix the order of the processes: the child tells through ready that it tried the
    // port, then waits on release until the parent has made its own attempt.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    // Forked before either process opens the port, so the lock taken afterwards belongs to the
    // child alone and ends with it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports its result as a letter through the pipe, because a failed assertion
        // there would not reach the parent's test run.
        const char opened = ZAVRO_Serial_Abrir_Porta(38400, 3) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &opened, 1);
        // Blocks here with the port held until the parent writes to release.
        char ignored = 0;
        (void)!::read(release[0], &ignored, 1);
        ::_exit(0);  // dies holding the port: the kernel must drop the lock
    }
    char opened = 0;
    // Blocks until the child has tried the port; without this wait the parent could get there
    // first.
    ASSERT_EQ(::read(ready[0], &opened, 1), 1);
    ASSERT_EQ(opened, 'y');
    EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    EXPECT_EQ(readStatus().communication, 0x0002u);
    (void)!::write(release[1], "x", 1);
    // Waits for the child to be gone before the next attempt, which might otherwise come while the
    // lock is still held.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) {
        ::close(fd);
    }
}

TEST_F(DurabilityTest, KillDuringASaleLeavesAConsistentPrinter) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    // Frees the port for the child. The receipt stays open in the store, and the child goes on
    // selling into it.
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Drops the library state copied by the fork, so the child starts from what is in the
        // store.
        zavro::emu::exports::resetDevice();
        ZAVRO_Serial_Abrir_Porta(38400, 3);
        (void)!::write(ready[1], "x", 1);
        // Sells until killed, so the kill can land at any point of a sale. A refused sale ends the
        // loop and the process.
        while (ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"350", 2, u"Ta", 1) == 0) {
        }
        ::_exit(1);
    }
    char started = 0;
    ASSERT_EQ(::read(ready[0], &started, 1), 1);
    // Time for some sales to be finished; the check for more than 0 items depends on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(child, SIGKILL);
    // The child must be gone, and its lock with it, before the parent opens the port below.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    restart();
    openPort();
    const std::string receipt = query(ZAVRO_Obter_Estado_Cupom, 57);  // "01,1,III,TOTAL,..."
    // In "01,1,III,TOTAL" the item count takes characters 5 to 7 and the total the 14 from
    // character 9.
    const long items = std::stol(receipt.substr(5, 3));
    EXPECT_GT(items, 0);
    const std::string gross = query(ZAVRO_Obter_Total_Bruto, 50).substr(0, 14);
    const std::string total = receipt.substr(9, 14);
    const std::string grandTotal = query(ZAVRO_Obter_GT, 20).substr(0, 18);
    // Every sale is 3,50, so each figure must be the item count × 350: 12 items mean 4200 in gross
    // sales, receipt total and grand total alike. A sale cut off half way must be in all of them
    // or in none.
    EXPECT_EQ(std::stol(gross), items * 350);
    EXPECT_EQ(std::stol(total), items * 350);
    EXPECT_EQ(std::stol(grandTotal), items * 350);
    // and the printer goes on: the receipt can be finished
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    // How many items were sold is not known beforehand, so the payment is 999.999,99. The
    // three-digit count allows at most 999 × 3,50 = 3.496,50.
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"99999999", 2, u"", u""), 0);
    EXPECT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
}

struct DamagedStoreCase {
    const char* name;
    void (*damage)(const std::filesystem::path& store);
};

// The last row needs a store that has been in use. The test recognises it by its name, so the name
// must be changed in both places.
const DamagedStoreCase kDamagedStores[] = {
    {"empty_file", [](const std::filesystem::path& store) { std::ofstream{store}; }},
    {"not_a_database",
     [](const std::filesystem::path& store) { std::ofstream(store) << std::string(8192, 'x'); }},
    {"foreign_database",
     [](const std::filesystem::path& store) {
         // Another program's database: valid SQLite, but none of the printer's tables.
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
         // The result is kept and checked after the close, so a failure does not leave the
         // database open.
         const int created = sqlite3_exec(db, "CREATE TABLE notes(text)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
         ASSERT_EQ(created, SQLITE_OK);
     }},
    {"damaged_page_of_our_store",
     [](const std::filesystem::path& store) {
         // Opened for reading and writing together, which keeps the contents; opening for output
         // alone would empty the file.
         std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
         // Overwrites the 2000 bytes from offset 4104 and leaves the rest of the file as it was,
         // so it still begins like a proper store.
         file.seekp(4096 + 8);  // inside the second page, past its header
         file << std::string(2000, '\xff');
     }},
};

TEST_F(DurabilityTest, DamagedStoreIsRefusedAndLeftUntouched) {
    for (const auto& c : kDamagedStores) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ::setenv("ZAVRO_EMU_DIR", folder.path().c_str(), 1);
        const auto store = folder.path() / "printer.sqlite";
        // The other damages create the file themselves; this one needs real pages to spoil, hence
        // a day with a sale first.
        if (std::string(c.name) == "damaged_page_of_our_store") {
            restart();
            openPortAndDay();
            sellAndClose();
            ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
            restart();  // closes the database, folding the journal into the file
        }
        c.damage(store);
        // Taken after the damage and before the library sees the file, so any attempt to repair or
        // recreate it would show.
        const std::string before = fileBytes(store);
        restart();
        EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
        const Status status = readStatus();
        EXPECT_EQ(status.queryResult, 0);
        EXPECT_EQ(status.communication, 0x0003u);
        EXPECT_EQ(status.execution, 0x0002u);
        EXPECT_EQ(status.fiscal & 0x0C00u, 0x0C00u);
        EXPECT_NE(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
        // Checked after a refused port and a refused day opening: neither may write to a store it
        // cannot read.
        EXPECT_EQ(fileBytes(store), before);
        // Lets go of the library state before this round's folder goes out of scope.
        restart();
    }
}

struct UnwritablePaper {
    const char* name;
    void (*spoil)(const std::filesystem::path& tape);
};

// The two fail at different moments: a folder cannot be opened as a file for writing, while
// /dev/full opens and then refuses each write for lack of space.
const UnwritablePaper kUnwritablePapers[] = {
    {"tape_is_a_folder", [](const std::filesystem::path& tape) { std::filesystem::create_directory(tape); }},
    {"tape_links_to_a_full_device",
     [](const std::filesystem::path& tape) { std::filesystem::create_symlink("/dev/full", tape); }},
};

// A document that cannot reach the paper is not issued: 0303, the print-error bit, nothing else.
TEST_F(DurabilityTest, UnprintableDocumentFailsAndChangesNothing) {
    for (const auto& c : kUnwritablePapers) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ::setenv("ZAVRO_EMU_DIR", folder.path().c_str(), 1);
        restart();
        openPortAndDay();
        // Opened while the paper still works, so the failure falls on the sale alone.
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
        const auto tape = folder.path() / "tape.txt";
        // The tape already exists from the receipt's opening and must go first, because neither a
        // folder nor a link can be created over it.
        std::filesystem::remove(tape);
        c.spoil(tape);
        // Read after the receipt was opened, so the comparison below covers just the failed sale.
        const std::string counters = query(ZAVRO_Obter_Contadores, 76);
        EXPECT_NE(ZAVRO_Fiscal_Vender_Item(u"1", u"Item", u"1", 0, u"un", u"1234", 2, u"Ta", 1), 0);
        const Status status = readStatus();
        EXPECT_EQ(status.execution, 0x0303u);
        EXPECT_EQ(status.printer & 0x4000u, 0x4000u);
        EXPECT_EQ(query(ZAVRO_Obter_Total_Bruto, 14), "00000000000000");
        EXPECT_EQ(query(ZAVRO_Obter_GT, 18), "000000000000000000");
        EXPECT_EQ(query(ZAVRO_Obter_Contadores, 76), counters);
        // The receipt is still open with 0 items: the sale was taken back, not the document.
        EXPECT_EQ(query(ZAVRO_Obter_Estado_Cupom, 57).substr(0, 8), "01,1,000");
        restart();
    }
}

TEST_F(DurabilityTest, ReadOnlyStoreIsRefusedWithTheLibraryError) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "file modes do not stop the superuser";
    }
    // Opening the port creates the store; it has to exist before its permissions can be changed.
    openPort();
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    // Comes before the change of permissions, because a file already open for writing stays
    // writable whatever its mode becomes.
    restart();
    std::filesystem::permissions(folder_.path() / "printer.sqlite", std::filesystem::perms::owner_read);
    EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    EXPECT_EQ(readStatus().communication, 0x0003u);
}

}  // namespace
