// Stores written by earlier emulators (the first: the state as text sections; the second: rows, the GT
// among the counters; the third: counters that could be removed; the fourth: the GT among the totals,
// items without their rounding; the fifth: only the open and last closed documents as rows)
// open in the current one with everything carried over; one that cannot be moved is refused and left
// as it was.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"
#include "StoreAnswers.h"
#include "store/Store.h"
#include "store/StoreLayout.h"

namespace {

const std::filesystem::path kFixtures = ZAVRO_TEST_FIXTURES;
const std::string kCurrent = zavro::emu::layout::kCurrentVersion;

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string singleText(const std::filesystem::path& store, const char* sql) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return text;
}

class StoreMigrationTest : public InterfaceTest {
  protected:
    std::string earlierStore(const char* earlier);
    // The first-layout store: a closed day with its Z, a second day with two receipts (one item
    // cancelled), and a receipt left open with a consumer, two items and an item discount.
    void placeFirstLayoutStore(bool withTape) { placeStore("layout1", withTape); }
    // The second-layout store: the first one opened by the second emulator, one more item sold.
    // The third-layout store: the second one opened by the third emulator, one more item sold.
    // The fourth-layout store: the third one opened by the fourth emulator, one more item sold.
    // The fifth-layout store: the fourth one opened by the fifth emulator, one more item sold.
    // Their last documents are dated 17/12/2025: the tests' printer clock is moved past them.
    void placeStore(const std::string& layout, bool withTape) {
        zone_.emplace();
        testClockTime() = EarlierStoreZone::clockStart();
        std::filesystem::copy_file(kFixtures / (layout + "-printer.sqlite"), store());
        if (withTape) {
            std::filesystem::copy_file(kFixtures / (layout + "-tape.txt"), folder_.path() / "tape.txt");
        }
        advanceClock(kPastTheFixtures);
    }
    static constexpr std::time_t kPastTheFixtures = 26 * 3600;  // 17/12/2025 16:03:07
    std::optional<EarlierStoreZone> zone_;
    // Plain writes that would rewrite the records: each must be refused by the file itself.
    void expectRecordsGuarded() {
        for (const char* forbidden :
             {"DELETE FROM journal", "UPDATE journal SET body = ''",
              "UPDATE counters SET value = 0 WHERE name = 'COO'", "DELETE FROM counters WHERE name = 'CRZ'",
              "INSERT OR REPLACE INTO counters VALUES('COO', 0)",
              "UPDATE counters SET value = 0 WHERE name = 'GT'", "DELETE FROM counters WHERE name = 'GT'",
              "UPDATE counters SET name = 'old' WHERE name = 'GT'",
              "INSERT OR REPLACE INTO counters VALUES('GT', 0)", "DELETE FROM fiscal_memory",
              "UPDATE fiscal_memory SET movement_date = 20000101", "DELETE FROM documents",
              "DELETE FROM document_items"}) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
            EXPECT_NE(sqlite3_exec(db, forbidden, nullptr, nullptr, nullptr), SQLITE_OK) << forbidden;
            sqlite3_close(db);
        }
    }
    std::filesystem::path store() const { return folder_.path() / "printer.sqlite"; }
    void restart() { zavro::emu::exports::resetDevice(); }
};

TEST_F(StoreMigrationTest, FirstLayoutStoreOpensWithEverythingCarriedOver) {
    placeFirstLayoutStore(true);
    openPort();
    // GT, counters, day totals, the last Z, fiscal-memory state, the open receipt and the tables
    // answer as the first emulator answered for this very store.
    EXPECT_EQ(storeAnswers(), fileBytes(kFixtures / "layout1-answers.txt"));
    EXPECT_EQ(singleText(store(), "SELECT value FROM meta WHERE key = 'schema'"), kCurrent);
    EXPECT_EQ(singleText(store(), "SELECT count(*) FROM totals WHERE key = 'GT'"), "0");
    EXPECT_EQ(singleText(store(), "SELECT count(*) || '/' || sum(length(body)) FROM journal"), "26/5634");
    EXPECT_EQ(singleText(store(), "SELECT group_concat(crz || ':' || grand_total) FROM fiscal_memory"),
              "1:4748");
    EXPECT_EQ(readFile("tape.txt"), fileBytes(kFixtures / "layout1-tape.txt"));
    // The moved journal keeps its guards, and so do the counters, the GT and the fiscal memory.
    expectRecordsGuarded();
    // The open receipt goes on where it was left.
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"3000", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    EXPECT_EQ(query(ZAVRO_Obter_Contadores, 100).substr(0, 21), "COO:000005 CCF:000003");
    restart();
    openPort();
    EXPECT_EQ(query(ZAVRO_Obter_Total_Troco, 14), "00000000000758");
}

TEST_F(StoreMigrationTest, FirstLayoutStoreWithoutItsTapeGetsTheTapeFromTheJournal) {
    placeFirstLayoutStore(false);
    openPort();
    EXPECT_EQ(readFile("tape.txt"), fileBytes(kFixtures / "layout1-tape.txt"));
}

TEST_F(StoreMigrationTest, SecondLayoutStoreOpensWithEverythingCarriedOver) {
    placeStore("layout2", true);
    openPort();
    EXPECT_EQ(storeAnswers(), fileBytes(kFixtures / "layout2-answers.txt"));
    EXPECT_EQ(singleText(store(), "SELECT value FROM meta WHERE key = 'schema'"), kCurrent);
    EXPECT_EQ(singleText(store(), "SELECT value FROM counters WHERE name = 'GT'"), "10627");
    EXPECT_EQ(singleText(store(), "SELECT count(*) FROM totals WHERE key = 'GT'"), "0");
    EXPECT_EQ(singleText(store(), "SELECT count(*) FROM sqlite_master WHERE name = 'day_totals'"), "0");
    EXPECT_EQ(readFile("tape.txt"), fileBytes(kFixtures / "layout2-tape.txt"));
    expectRecordsGuarded();
    // The GT still grows with a sale, and the open receipt closes.
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"0004", u"Quarto item", u"1000", 3, u"UN", u"100", 2, u"Ta", 1), 0);
    EXPECT_EQ(query(ZAVRO_Obter_GT, 20).substr(0, 18), "000000000000010727");
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"9000", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    restart();
    openPort();
    EXPECT_EQ(query(ZAVRO_Obter_GT, 20).substr(0, 18), "000000000000010727");
}

TEST_F(StoreMigrationTest, ThirdLayoutStoreOpensWithEverythingCarriedOver) {
    placeStore("layout3", true);
    openPort();
    EXPECT_EQ(storeAnswers(), fileBytes(kFixtures / "layout3-answers.txt"));
    EXPECT_EQ(singleText(store(), "SELECT value FROM meta WHERE key = 'schema'"), kCurrent);
    EXPECT_EQ(readFile("tape.txt"), fileBytes(kFixtures / "layout3-tape.txt"));
    expectRecordsGuarded();
    // Counters still move up: the receipt closes and the next one takes the next COO.
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"9000", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    EXPECT_EQ(query(ZAVRO_Obter_Contadores, 100).substr(0, 21), "COO:000006 CCF:000004");
}

TEST_F(StoreMigrationTest, FourthLayoutStoreOpensWithTheGrandTotalAmongTheCounters) {
    placeStore("layout4", true);
    openPort();
    EXPECT_EQ(storeAnswers(), fileBytes(kFixtures / "layout4-answers.txt"));
    EXPECT_EQ(singleText(store(), "SELECT value FROM meta WHERE key = 'schema'"), kCurrent);
    EXPECT_EQ(singleText(store(), "SELECT value FROM counters WHERE name = 'GT'"), "10977");
    EXPECT_EQ(singleText(store(), "SELECT count(*) FROM totals WHERE key = 'GT'"), "0");
    // The Z of the first day, made before movement dates were kept, is dated by when it was made.
    EXPECT_EQ(singleText(store(), "SELECT group_concat(movement_date) FROM fiscal_memory"), "0");
    // Its items did not keep their rounding: they read as rounded.
    EXPECT_EQ(singleText(store(), "SELECT group_concat(DISTINCT truncated) FROM document_items"), "0");
    EXPECT_EQ(readFile("tape.txt"), fileBytes(kFixtures / "layout4-tape.txt"));
    expectRecordsGuarded();
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"0006", u"Sexto item", u"1000", 3, u"UN", u"100", 2, u"Ta", 1), 0);
    EXPECT_EQ(query(ZAVRO_Obter_GT, 20).substr(0, 18), "000000000000011077");
    restart();
    openPort();
    EXPECT_EQ(query(ZAVRO_Obter_GT, 20).substr(0, 18), "000000000000011077");
}

TEST_F(StoreMigrationTest, FifthLayoutStoreOpensWithEverythingCarriedOver) {
    placeStore("layout5", true);
    openPort();
    EXPECT_EQ(storeAnswers(), fileBytes(kFixtures / "layout5-answers.txt"));
    EXPECT_EQ(singleText(store(), "SELECT value FROM meta WHERE key = 'schema'"), kCurrent);
    EXPECT_EQ(readFile("tape.txt"), fileBytes(kFixtures / "layout5-tape.txt"));
    expectRecordsGuarded();
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"9000", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    restart();
    openPort();
    // The receipt open in the fifth layout closed as a document of the ledger, with its seven items.
    EXPECT_EQ(singleText(store(),
                         "SELECT kind || '|' || earlier_layout || '|' || (closed_at > 0) || '|' || "
                         "(SELECT count(*) FROM document_items i WHERE i.document_id = d.id) "
                         "FROM documents_now d WHERE coo = (SELECT max(coo) FROM documents)"),
              "receipt|0|1|" + singleText(store(),
                                          "SELECT count(*) FROM document_items WHERE document_id = "
                                          "(SELECT max(id) FROM documents)"));
}

// Every earlier layout ends as a ledger: each run of journal entries with one COO is a document the
// entries name, the Zs are known by the fiscal memory, and the receipt left open is a receipt with
// its lines; the rest is marked as from an earlier layout.
TEST_F(StoreMigrationTest, EveryEarlierLayoutBecomesALedger) {
    for (const char* layout : {"layout1", "layout2", "layout3", "layout4", "layout5"}) {
        SCOPED_TRACE(layout);
        std::filesystem::remove(store());
        placeStore(layout, false);
        openPort();
        restart();
        EXPECT_EQ(singleText(store(),
                             "SELECT count(*) FROM journal WHERE document_id NOT IN "
                             "(SELECT id FROM documents)"),
                  "0");
        EXPECT_EQ(singleText(store(), "SELECT count(*) FROM documents"),
                  singleText(store(), "SELECT count(DISTINCT coo) FROM journal"));
        EXPECT_EQ(singleText(store(), "SELECT count(*) FROM documents WHERE kind = 'z_reduction'"),
                  singleText(store(), "SELECT count(*) FROM fiscal_memory"));
        EXPECT_EQ(singleText(store(),
                             "SELECT kind || '|' || closed_at || '|' || earlier_layout || '|' || "
                             "(SELECT count(*) > 0 FROM document_items WHERE document_id = d.id) "
                             "FROM documents d WHERE id = "
                             "(SELECT value FROM device WHERE key = 'slot.receipt')"),
                  "receipt|0|0|1");
        EXPECT_EQ(singleText(store(),
                             "SELECT count(*) FROM documents WHERE earlier_layout = 0 AND "
                             "id <> (SELECT value FROM device WHERE key = 'slot.receipt') AND "
                             "id <> (SELECT value FROM device WHERE key = 'slot.closed_receipt') AND "
                             "id <> (SELECT value FROM device WHERE key = 'slot.closed_nonfiscal')"),
                  "0");
        restart();
    }
}

// Two programs open the same earlier store at once, while a third holds the write lock: the one that
// gets the lock second finds the store already moved and opens it as it is.
TEST_F(StoreMigrationTest, StoreMovedByAnotherProgramWhileWaitingForTheLockOpensAsItIs) {
    placeStore("layout3", true);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(store().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    int opened = -1;
    std::thread opener([&opened] { opened = ZAVRO_Serial_Abrir_Porta(38400, 3); });
    std::string otherError = "not run";
    std::thread other([&] {
        otherError.clear();
        auto moved = zavro::emu::Store::open(store(), otherError);
        if (moved && !otherError.empty()) {
            otherError.clear();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    opener.join();
    other.join();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(otherError, "");
    EXPECT_EQ(storeAnswers(), fileBytes(kFixtures / "layout3-answers.txt"));
    expectRecordsGuarded();
}

// What layout 8 added, taken out again: the revisions and closes folded back into the rows they
// revise, the views, the new tables, the chain and the guards gone, as a store of layout 7 was.
constexpr const char* kBackToTheSeventhLayout = R"sql(
UPDATE documents SET (closed_at, phase, consumer_id, consumer_name, consumer_address, subtotal_discount,
  subtotal_cents, total_cents, change_cents, cancelled, subtotal_percent) =
  (SELECT closed_at, phase, consumer_id, consumer_name, consumer_address, subtotal_discount, subtotal_cents,
   total_cents, change_cents, cancelled, subtotal_percent FROM documents_now n WHERE n.id = documents.id);
UPDATE document_items SET (cancelled_quantity_milli, cancelled_cents, adjustment_discount, adjustment_cents,
  adjustment_percent) = (SELECT cancelled_quantity_milli, cancelled_cents, adjustment_discount, adjustment_cents,
  adjustment_percent FROM document_items_now n WHERE n.document_id = document_items.document_id
  AND n.position = document_items.position);
DROP VIEW documents_now; DROP VIEW document_items_now;
DROP TABLE document_revisions; DROP TABLE item_revisions; DROP TABLE document_closes; DROP TABLE day_seals;
ALTER TABLE documents DROP COLUMN chain; ALTER TABLE document_items DROP COLUMN chain;
ALTER TABLE document_payments DROP COLUMN chain; ALTER TABLE document_messages DROP COLUMN chain;
ALTER TABLE z_totalizers DROP COLUMN chain; ALTER TABLE z_payments DROP COLUMN chain;
ALTER TABLE fiscal_memory DROP COLUMN chain; ALTER TABLE journal DROP COLUMN chain;
ALTER TABLE document_items DROP COLUMN quantity_decimals;
UPDATE meta SET value = '7' WHERE key = 'schema';
)sql";

// Every trigger of the file, dropped (the layout's guards refuse the edits above).
void dropTriggers(sqlite3* db) {
    std::vector<std::string> names;
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'trigger'", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    }
    sqlite3_finalize(query);
    for (const auto& name : names) {
        sqlite3_exec(db, ("DROP TRIGGER " + name).c_str(), nullptr, nullptr, nullptr);
    }
}

// A store with a day reduced and an open receipt with an item's adjustment asked as a percentage,
// taken back to the seventh layout, then by `earlier` further; its answers as they were.
std::string StoreMigrationTest::earlierStore(const char* earlier) {
    openPortAndDay();
    EXPECT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    advanceClock(24 * 3600);
    EXPECT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    EXPECT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    EXPECT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Panela", u"1", 0, u"un", u"10000", 2, u"Ta", 1), 0);
    EXPECT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"1000", 2, 1, 1), 0);  // 10,00 %
    const std::string answers = storeAnswers();
    zavro::emu::exports::resetDevice();
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
    dropTriggers(db);
    EXPECT_EQ(sqlite3_exec(db, kBackToTheSeventhLayout, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    EXPECT_EQ(sqlite3_exec(db, earlier, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return answers;
}

// A seventh-layout store opens with every row chained at the move and its answers as they were.
TEST_F(StoreMigrationTest, SeventhLayoutStoreOpensWithItsRowsChained) {
    const std::string answers = earlierStore("");
    openPort();
    EXPECT_EQ(singleText(store(), "SELECT value FROM meta WHERE key = 'schema'"), kCurrent);
    EXPECT_EQ(storeAnswers(), answers);
    EXPECT_EQ(singleText(store(), "SELECT count(*) FROM day_seals"), "1");  // the move's
    EXPECT_EQ(singleText(store(), "SELECT count(*) FROM journal WHERE length(chain) <> 40"), "0");
    ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item(1), 0);
    restart();
    openPort();
    EXPECT_EQ(singleText(store(), "SELECT adjustment_cents FROM document_items_now"), "0");
    expectRecordsGuarded();
}

// A sixth-layout store (made from a current one by taking out what the seventh and eighth added)
// opens with everything as it was, its adjustments read as asked by value.
TEST_F(StoreMigrationTest, SixthLayoutStoreOpensWithItsAdjustmentsAsValues) {
    const std::string answers = earlierStore(
        "ALTER TABLE documents DROP COLUMN subtotal_percent;"
        "ALTER TABLE document_items DROP COLUMN adjustment_percent;"
        "UPDATE meta SET value = '6' WHERE key = 'schema'");
    openPort();
    EXPECT_EQ(singleText(store(), "SELECT value FROM meta WHERE key = 'schema'"), kCurrent);
    EXPECT_EQ(storeAnswers(), answers);
    EXPECT_EQ(singleText(store(), "SELECT adjustment_percent FROM document_items"), "0");
    EXPECT_EQ(singleText(store(), "SELECT quantity_decimals FROM document_items"), "-1");
    ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item(1), 0);
    expectRecordsGuarded();
}

// The seventh layout did not keep the decimals an item's quantity was sold with: its items say -1,
// and the legal file then writes the fewest decimals that say the quantity.
TEST_F(StoreMigrationTest, SeventhLayoutStoreOpensWithoutTheItemsDecimals) {
    const std::string answers = earlierStore("");
    openPort();
    EXPECT_EQ(singleText(store(), "SELECT value FROM meta WHERE key = 'schema'"), kCurrent);
    EXPECT_EQ(storeAnswers(), answers);
    EXPECT_EQ(singleText(store(), "SELECT quantity_decimals FROM document_items"), "-1");
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"2", u"Queijo", u"1500", 3, u"kg", u"333", 2, u"Ta", 1), 0);
    EXPECT_EQ(singleText(store(), "SELECT quantity_decimals FROM document_items WHERE position = 1"), "3");
}

// An item keeps whether its total was cut or rounded, and its partial cancel follows it after a
// restart.
TEST_F(StoreMigrationTest, ItemRoundingIsKeptAcrossARestart) {
    openPort();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Queijo", u"1500", 3, u"kg", u"333", 2, u"Ta", 1), 0);
    restart();
    openPort();
    ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Item_Parcial(u"1", u"500", 3), 0);
    EXPECT_EQ(query(ZAVRO_Obter_Total_Cancelado, 51).substr(0, 14), "00000000000166");
}

struct LayoutDamage {
    const char* name;
    const char* layout;  // the fixture it is done to, and the version it must keep
    const char* sql;
};

const LayoutDamage kLayoutDamages[] = {
    {"first_sections_missing", "1", "DROP TABLE sections"},
    {"first_journal_missing", "1",
     "DROP TRIGGER journal_no_update; DROP TRIGGER journal_no_delete; DROP TABLE journal"},
    {"first_a_table_of_the_new_layout_in_the_way", "1", "CREATE TABLE documents(x)"},
    {"second_day_totals_missing", "2", "DROP TABLE day_totals"},
    {"second_a_table_of_the_new_layout_in_the_way", "2", "CREATE TABLE totals(x)"},
    {"third_a_trigger_of_the_new_layout_in_the_way", "3",
     "CREATE TRIGGER counters_never_removed BEFORE DELETE ON counters BEGIN SELECT 1; END"},
    // Moved, it would not hold together: the move is undone.
    {"fourth_a_flag_that_is_no_flag", "4", "UPDATE device SET value = 'x' WHERE key = 'day.open'"},
    {"fourth_coo_ahead_of_the_journal", "4", "UPDATE counters SET value = value + 1 WHERE name = 'COO'"},
};

TEST_F(StoreMigrationTest, EarlierLayoutStoreThatCannotBeMovedIsRefusedUntouched) {
    for (const auto& c : kLayoutDamages) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(store());
        placeStore(std::string("layout") + c.layout, false);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const std::string before = fileBytes(store());
        restart();
        EXPECT_NE(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
        const Status status = readStatus();
        EXPECT_EQ(status.communication, 0x0003u);
        EXPECT_EQ(status.execution, 0x0002u);
        EXPECT_EQ(fileBytes(store()), before);
        EXPECT_EQ(singleText(store(), "SELECT value FROM meta WHERE key = 'schema'"), c.layout);
        restart();
    }
}

}  // namespace
