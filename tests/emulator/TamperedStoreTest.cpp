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
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"
#include "ToolRun.h"
#include "runtime/device/PanelReset.h"
#include "store/ReadTransaction.h"
#include "store/StoreLayout.h"
#include "store/chain/ChainCheck.h"
#include "store/chain/ChainHeadFile.h"
#include "store/chain/ChainKey.h"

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

    // A printer with `reduced` days reduced (so sealed), each with a receipt, and a receipt on the
    // open day after them; the port closed and the library started again.
    void printerWithReducedDays(int reduced) {
        openPortAndDay();
        for (int day = 0; day < reduced; ++day) {
            closeAReceipt();
            ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(0), 0);
            advanceClock(24 * 3600);
            ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
        }
        closeAReceipt();
        ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
        restart();
    }
    // A day reduced and a second one open with a receipt.
    void printerWithHistory() { printerWithReducedDays(1); }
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

// Plain SQLite from another program that first takes every guard off and puts each back as it was,
// word for word: what is left to see the edit is the chain and the registers' checks.
void rewriteUnguarded(const fs::path& store, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::vector<std::pair<std::string, std::string>> guards;
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'trigger'", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
        guards.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                            reinterpret_cast<const char*>(sqlite3_column_text(query, 1)));
    }
    sqlite3_finalize(query);
    std::string script = "BEGIN;";
    for (const auto& guard : guards) {
        script += "DROP TRIGGER " + guard.first + ";";
    }
    script += sql + ";";
    for (const auto& guard : guards) {
        script += guard.second + ";";
    }
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, (script + "COMMIT").c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "") << "\n"
        << sql;
    sqlite3_free(message);
    sqlite3_close(db);
}

// A write from another program, left in the write-ahead log.
void plainSql(const fs::path& folder, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "printer.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// The printer's folder as it stood at one moment: its store (with its log, if one was open), its
// key and its head file.
struct FolderCopy {
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes ("" for one missing)

    static FolderCopy of(const fs::path& folder) {
        FolderCopy copy;
        for (const char* name : {"printer.sqlite", "printer.sqlite-wal", zavro::emu::kChainKeyFileName,
                                 zavro::emu::kChainHeadFileName}) {
            copy.files.emplace_back(name, fileBytes(folder / name));
        }
        return copy;
    }
    void putBack(const fs::path& folder, bool storeOnly = false) const {
        fs::remove(folder / "printer.sqlite-shm");
        for (const auto& [name, bytes] : files) {
            if (storeOnly && name.find("printer.sqlite") != 0) {
                continue;
            }
            fs::remove(folder / name);
            if (!bytes.empty()) {
                std::ofstream(folder / name, std::ios::binary) << bytes;
                fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write);
            }
        }
    }
};

struct ChainTampering {
    const char* name;
    std::string sql;  // rewritten with the guards off and back on
    std::function<void(const fs::path&, const FolderCopy&)>
        act;             // or done to the folder, given an older copy
    const char* reason;  // what the refusal names
};

// The last receipt, in the open day (after the first day's seal), and the first day's.
const std::string kLastReceipt = "(SELECT max(id) FROM documents WHERE kind = 'receipt')";
// The receipt before it, in the same day.
const std::string kEarlierReceipt =
    "(SELECT max(id) FROM documents WHERE kind = 'receipt' AND id < (SELECT max(id) FROM documents WHERE "
    "kind = "
    "'receipt'))";

std::vector<ChainTampering> chainTamperings() {
    return {
        {"item_gross_edited",
         "UPDATE document_items SET gross_cents = 2 WHERE document_id = " + kLastReceipt,
         {},
         "document_items"},
        {"receipt_total_edited",
         "UPDATE document_closes SET total_cents = 2 WHERE document_id = " + kLastReceipt,
         {},
         "document_closes"},
        {"payment_replaced",
         "INSERT OR REPLACE INTO document_payments SELECT document_id, position, method, description, 1, "
         "chain "
         "FROM document_payments WHERE document_id = " +
             kLastReceipt,
         {},
         "document_payments"},
        {"document_deleted",
         "DELETE FROM document_items WHERE document_id = " + kEarlierReceipt +
             "; DELETE FROM document_payments WHERE document_id = " + kEarlierReceipt +
             "; DELETE FROM document_closes WHERE document_id = " + kEarlierReceipt +
             "; DELETE FROM documents WHERE id = " + kEarlierReceipt,
         {},
         "falta o registro"},
        {"last_document_deleted",
         "DELETE FROM document_items WHERE document_id = " + kLastReceipt +
             "; DELETE FROM document_payments WHERE document_id = " + kLastReceipt +
             "; DELETE FROM document_closes WHERE document_id = " + kLastReceipt +
             "; DELETE FROM documents WHERE id = " + kLastReceipt,
         {},
         "a memória foi alterada"},
        {"sealed_day_seal_edited", "UPDATE day_seals SET journal_id = 1", {}, "selo"},
        {"z_deleted", "DELETE FROM fiscal_memory WHERE crz = 1", {}, "CRZ"},
        {"z_forged",
         "INSERT INTO fiscal_memory SELECT 2, coo + 1, reduced_at + 1, gross, cancelled, discount, "
         "surcharge, net, "
         "grand_total, movement_date, chain FROM fiscal_memory WHERE crz = 1; UPDATE counters SET value = 2 "
         "WHERE "
         "name = 'CRZ'",
         {},
         "fiscal_memory"},
        {"grand_total_raised", "UPDATE counters SET value = value + 100 WHERE name = 'GT'", {}, "GT"},
        {"grand_total_lowered", "UPDATE counters SET value = value - 1 WHERE name = 'GT'", {}, "GT"},
        {"day_gross_raised", "UPDATE totals SET cents = cents + 100 WHERE key = 'gross'", {}, "GT"},
        {"ccf_raised", "UPDATE counters SET value = value + 1 WHERE name = 'CCF'", {}, "CCF"},
        {"coo_lowered", "UPDATE counters SET value = value - 1 WHERE name = 'COO'", {}, "COO"},
        {"guard_dropped", "",
         [](const fs::path& folder, const FolderCopy&) {
             plainSql(folder, "DROP TRIGGER document_items_no_update");
         },
         "document_items_no_update"},
        {"guard_replaced_by_one_that_refuses_nothing", "",
         [](const fs::path& folder, const FolderCopy&) {
             plainSql(folder,
                      "DROP TRIGGER journal_no_delete; CREATE TRIGGER journal_no_delete BEFORE DELETE ON "
                      "journal BEGIN SELECT 1; END");
         },
         "journal_no_delete"},
        {"older_store_put_back", "",
         [](const fs::path& folder, const FolderCopy& older) { older.putBack(folder, true); },
         "voltou no tempo"},
        {"older_log_put_back_beside_the_file", "",
         [](const fs::path& folder, const FolderCopy& older) {
             std::ofstream(folder / "printer.sqlite-wal", std::ios::binary | std::ios::trunc)
                 << older.files[1].second;
         },
         "voltou no tempo"},
        {"key_removed", "",
         [](const fs::path& folder, const FolderCopy&) {
             fs::remove(folder / zavro::emu::kChainKeyFileName);
         },
         "chain.key"},
        {"key_of_another_printer", "",
         [](const fs::path& folder, const FolderCopy&) {
             std::string error;
             ASSERT_TRUE(zavro::emu::makeChainKey(folder, zavro::emu::KeyMade::InPlaceOfAny, error)) << error;
         },
         "não confere"},
        {"key_readable_by_others", "",
         [](const fs::path& folder, const FolderCopy&) {
             fs::permissions(folder / zavro::emu::kChainKeyFileName, fs::perms::group_read,
                             fs::perm_options::add);
         },
         "só do seu dono"},
        {"head_file_removed", "",
         [](const fs::path& folder, const FolderCopy&) {
             fs::remove(folder / zavro::emu::kChainHeadFileName);
         },
         "chain.head"},
    };
}

// Each tampering is refused, in a new process and in one that closed its port and opens it again,
// and the store's bytes (its file and its log) stay as they were.
TEST_F(TamperedStoreTest, ATamperedMemoryIsRefusedUntouchedByANewProcessAndByOneThatOpensItsPortAgain) {
    openPortAndDay();
    closeAReceipt();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(0), 0);
    advanceClock(24 * 3600);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    closeAReceipt();
    const FolderCopy older = FolderCopy::of(folder_.path());
    closeAReceipt();
    const FolderCopy pristine = FolderCopy::of(folder_.path());
    ASSERT_FALSE(pristine.files[1].second.empty()) << "the history should stand in the log";
    restart();
    for (const auto& c : chainTamperings()) {
        for (const bool sameProcess : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (sameProcess ? ", port opened again" : ", new process"));
            pristine.putBack(folder_.path());
            restart();
            if (sameProcess) {
                ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0)
                    << zavro::emu::exports::device().storeError();
                ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
            }
            if (c.act) {
                c.act(folder_.path(), older);
            } else {
                rewriteUnguarded(store(), c.sql);
            }
            const std::string before = fileBytes(store());
            const std::string logBefore = fileBytes(store().string() + "-wal");
            EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
            const Status status = readStatus();
            EXPECT_EQ(status.communication, 0x0003u);
            EXPECT_NE(zavro::emu::exports::device().storeError().find(c.reason), std::string::npos)
                << zavro::emu::exports::device().storeError();
            restart();
            EXPECT_EQ(fileBytes(store()), before);
            EXPECT_EQ(fileBytes(store().string() + "-wal"), logBefore);
        }
    }
}

// A program that keeps its port open checks, when another connection wrote, only what came after
// its last check: the row it last checked must still be as it was and no table may have lost rows.
TEST_F(TamperedStoreTest, WhileThePortStaysOpenWhatAnotherConnectionChangedIsCheckedFromTheLastCheck) {
    const Tampering cases[] = {
        {"newest_row_edited",
         "UPDATE journal SET body = body || 'x' WHERE id = (SELECT max(id) FROM journal)", "não confere"},
        {"newest_document_removed",
         "DELETE FROM document_closes WHERE document_id = (SELECT max(id) FROM documents);"
         "DELETE FROM documents WHERE id = (SELECT max(id) FROM documents)",
         "a memória"},
        {"a_row_that_repeats_a_place",
         "INSERT INTO journal SELECT id + 1, coo, printed_at, body, tape_end, document_id, chain FROM "
         "journal "
         "WHERE id = (SELECT max(id) FROM journal)",
         "a memória foi alterada"},
    };
    openPortAndDay();
    closeAReceipt();
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    restart();
    const FolderCopy pristine = FolderCopy::of(folder_.path());
    for (const Tampering& c : cases) {
        SCOPED_TRACE(c.name);
        pristine.putBack(folder_.path());
        restart();
        ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0) << zavro::emu::exports::device().storeError();
        closeAReceipt();  // checked at the open, then written by this process
        rewriteUnguarded(store(), c.sql);
        const std::string before = fileBytes(store());
        const std::string logBefore = fileBytes(store().string() + "-wal");
        EXPECT_NE(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
        EXPECT_EQ(readStatus().communication, 0x0003u);
        EXPECT_NE(zavro::emu::exports::device().storeError().find(c.reason), std::string::npos)
            << zavro::emu::exports::device().storeError();
        ZAVRO_Serial_Fechar_Porta();
        restart();
        EXPECT_TRUE(fileBytes(store()) == before) << "the file was written";
        EXPECT_TRUE(fileBytes(store().string() + "-wal") == logBefore) << "the log was written";
    }
}

// After a check, the next one reads only the rows written since: a receipt's worth, not the day's.
TEST_F(TamperedStoreTest, TheCheckAfterAMarkReadsOnlyTheRowsWrittenSince) {
    openPortAndDay();
    for (int i = 0; i < 3; ++i) {
        closeAReceipt();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(store().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string error;
    const auto key = zavro::emu::readChainKey(folder_.path(), error);
    ASSERT_TRUE(key) << error;
    const auto check = [&](const zavro::emu::ChainMark* mark) {
        const zavro::emu::ReadTransaction read(db);
        std::string headError;
        const auto head = zavro::emu::readChainHead(folder_.path(), headError);
        const auto report =
            mark != nullptr ? zavro::emu::checkChainAfter(db, *key, *mark, head)
                            : zavro::emu::checkChain(db, *key, zavro::emu::ChainSpan::SinceLastSeal, head);
        return std::pair{report, zavro::emu::chainMarkAt(db, report)};
    };
    const auto [first, mark] = check(nullptr);
    ASSERT_EQ(first.fault, "");
    closeAReceipt();
    const auto [after, next] = check(&mark);
    EXPECT_EQ(after.fault, "");
    EXPECT_GT(after.head.seq, first.head.seq);
    EXPECT_EQ(after.rows, after.head.seq - first.head.seq) << "rows before the mark were read again";
    const auto [whole, unused] = check(nullptr);
    EXPECT_EQ(whole.head, after.head);
    EXPECT_GT(whole.rows, after.rows);
    sqlite3_close(db);
}

// An open checks the seals from the one the head file names; a head file that names none (written
// before seals were named) or one the store does not hold makes it check them all, so an edited
// earlier seal is then refused.
TEST_F(TamperedStoreTest, TheSealsAreCheckedFromTheOneTheHeadFileNamesOrAllOfThem) {
    struct HeadCase {
        const char* name;
        std::function<std::string(const std::string&)> head;  // the head file rewritten
        bool firstSealEdited;
    };
    constexpr std::size_t kOldLine = 20 + 1 + 20 + 1 + 64;  // before the seal's part
    const auto oldFormat = [&](const std::string& line) { return line.substr(0, kOldLine) + "\n"; };
    const auto unknownSeal = [&](const std::string& line) {
        return line.substr(0, kOldLine + 1) + std::string(18, '0') + "99" + line.substr(kOldLine + 21);
    };
    const HeadCase cases[] = {
        {"old_format", oldFormat, false},
        {"unknown_seal", unknownSeal, false},
        {"old_format_first_seal_edited", oldFormat, true},
        {"unknown_seal_first_seal_edited", unknownSeal, true},
    };
    ASSERT_NO_FATAL_FAILURE(printerWithReducedDays(2));
    const fs::path headFile = folder_.path() / zavro::emu::kChainHeadFileName;
    std::string error;
    const auto named = zavro::emu::readChainHead(folder_.path(), error);
    ASSERT_TRUE(named) << error;
    ASSERT_EQ(named->sealId, 2) << "the head file names the newest seal";
    const FolderCopy pristine = FolderCopy::of(folder_.path());
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        pristine.putBack(folder_.path());
        restart();
        const std::string line = fileBytes(headFile);
        std::ofstream(headFile, std::ios::binary | std::ios::trunc) << c.head(line);
        ASSERT_EQ(zavro::emu::readChainHead(folder_.path(), error)->link, named->link) << error;
        if (c.firstSealEdited) {
            rewriteUnguarded(store(), "UPDATE day_seals SET journal_id = 1 WHERE id = 1");
            EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
            EXPECT_NE(zavro::emu::exports::device().storeError().find("selo 1"), std::string::npos)
                << zavro::emu::exports::device().storeError();
        } else {
            EXPECT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0) << zavro::emu::exports::device().storeError();
        }
        ZAVRO_Serial_Fechar_Porta();
        restart();
    }
}

// A row of a sealed day edited with its guard taken off and put back: the port opens (the open
// checks the seals and the open day), but what reads that day for output checks its rows as it reads
// them, refuses as a refused store does and writes nothing; a range of another day still works.
TEST_F(TamperedStoreTest, ARowOfASealedDayEditedIsRefusedByWhatReadsThatDay) {
    struct SealedEdit {
        const char* name;
        std::string sql;     // rewritten with the guards off and back on
        const char* reason;  // the table the refusal names
    };
    const std::string firstReceipt = "(SELECT min(id) FROM documents WHERE kind = 'receipt')";
    const SealedEdit cases[] = {
        {"item", "UPDATE document_items SET gross_cents = 2 WHERE document_id = " + firstReceipt,
         "document_items"},
        {"payment", "UPDATE document_payments SET description = 'x' WHERE document_id = " + firstReceipt,
         "document_payments"},
        {"fiscal_memory_record", "UPDATE fiscal_memory SET reduced_at = reduced_at + 1 WHERE crz = 1",
         "fiscal_memory"},
        {"journal_entry",
         "UPDATE journal SET body = body || ' ' WHERE id = (SELECT min(id) FROM journal WHERE document_id "
         "= " +
             firstReceipt + ")",
         "journal"},
    };
    ASSERT_NO_FATAL_FAILURE(printerWithReducedDays(2));
    const FolderCopy pristine = FolderCopy::of(folder_.path());
    const fs::path files = folder_.path() / "files";
    const std::string tool = "ZAVRO_EMU_DIR='" + folder_.path().string() + "'";
    const std::string exported = (folder_.path() / "exported.txt").string();
    const auto expectRefused = [&](std::int32_t rc, const SealedEdit& c) {
        EXPECT_NE(rc, 0);
        EXPECT_EQ(readStatus().communication, 0x0003u);
        EXPECT_NE(zavro::emu::exports::device().storeError().find(c.reason), std::string::npos)
            << zavro::emu::exports::device().storeError();
    };
    for (const SealedEdit& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(files);
        pristine.putBack(folder_.path());
        restart();
        rewriteUnguarded(store(), c.sql);
        ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0) << zavro::emu::exports::device().storeError();
        expectRefused(ZAVRO_Separar_AtoCOTEPE(u"legal.txt"), c);
        EXPECT_FALSE(fs::exists(files / "legal.txt"));
        // The range downloads in text, binary and the legal layout: the sealed day refused, the next one
        // read.
        for (const std::int32_t format : {0, 1, 2}) {
            SCOPED_TRACE(format);
            fs::remove_all(files / "dia");
            expectRefused(
                ZAVRO_Obter_Dados_Arquivos_MF_MFD(u"1", u"1", 2, 0, format, 0, u"dia", u"mf.txt", u"mfd.txt"),
                c);
            EXPECT_FALSE(fs::exists(files / "dia" / "mfd.txt"));
            EXPECT_EQ(
                ZAVRO_Obter_Dados_Arquivos_MF_MFD(u"2", u"2", 2, 0, format, 0, u"dia", u"mf.txt", u"mfd.txt"),
                0)
                << zavro::emu::exports::device().storeError();
            EXPECT_TRUE(fs::exists(files / "dia" / "mfd.txt"));
        }
        ZAVRO_Serial_Fechar_Porta();
        restart();
        const ToolRun whole = runTool(tool, "export --legal '" + exported + "'");
        EXPECT_EQ(whole.exitCode, 1);
        EXPECT_NE(whole.output.find(c.reason), std::string::npos) << whole.output;
        EXPECT_FALSE(fs::exists(exported));
        EXPECT_EQ(
            runTool(tool, "export --legal '" + exported + "' --from 2025-12-17 --to 2025-12-17").exitCode, 0);
        EXPECT_TRUE(fs::exists(exported));
        fs::remove(exported);
    }
}

// The key is its owner's alone; a factory reset makes the printer a new one, so no store of the old
// printer can be put back in its place.
TEST_F(TamperedStoreTest, TheKeyIsTheOwnersAloneAndAFactoryResetMakesANewOne) {
    openPortAndDay();
    closeAReceipt();
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    const fs::path key = folder_.path() / zavro::emu::kChainKeyFileName;
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    restart();
    const FolderCopy before = FolderCopy::of(folder_.path());
    ASSERT_EQ(zavro::emu::resetWhilePortFree(folder_.path()), zavro::emu::ResetOutcome::Done);
    EXPECT_NE(fileBytes(key), before.files[2].second);
    openPortAndDay();  // the new printer works
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    restart();
    before.putBack(folder_.path(), true);
    EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    EXPECT_EQ(readStatus().communication, 0x0003u);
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
