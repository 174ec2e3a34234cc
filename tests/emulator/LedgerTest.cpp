// The store as a ledger: every document issued stays a row with its kind, day and lines, every
// journal entry names its document, each Z keeps its partial totalizers and payment methods, and a
// sale writes only its own rows.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "store/chain/ChainedTables.h"

namespace {

// A read-only look at the store, as an auditor's tool would take it.
class StoreLook {
  public:
    explicit StoreLook(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    }
    ~StoreLook() { sqlite3_close(db_); }
    StoreLook(const StoreLook&) = delete;
    StoreLook& operator=(const StoreLook&) = delete;

    // Every row the query gives, its columns joined by '|'.
    std::vector<std::string> rows(const std::string& sql) const {
        std::vector<std::string> rows;
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &query, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return rows;
        }
        while (sqlite3_step(query) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(query); ++i) {
                const auto* text = sqlite3_column_text(query, i);
                row += (i == 0 ? "" : "|") + std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(query);
        return rows;
    }
    std::string single(const std::string& sql) const {
        const auto all = rows(sql);
        return all.empty() ? std::string() : all.front();
    }

  private:
    sqlite3* db_ = nullptr;
};

class LedgerTest : public InterfaceTest {
  protected:
    std::filesystem::path store() const { return folder_.path() / "printer.sqlite"; }

    void receipt(const char16_t* price, const char16_t* method, const char16_t* paid) {
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Panela", u"1", 0, u"un", price, 2, u"Ta", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(method, paid, 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    }

    // Every document kind the printer issues, then the Z: the first day.
    void dayWithEveryKind() {
        openPortAndDay();
        // R$ 100,00 with an item discount of R$ 5,00 and a second item of R$ 20,00, paid R$ 60,00 by
        // card and R$ 100,00 in cash: R$ 45,00 change. Cancelled right after.
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"12345678909", u"Maria", u"Rua A", u"", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Panela", u"1", 0, u"un", u"10000", 2, u"Ta", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"500", 2, 1, 0), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"2", u"Tampa", u"2", 0, u"un", u"1000", 2, u"Ta", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"3", u"6000", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"10000", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
        // R$ 35,00 paid in cash, R$ 3,00 of it then moved to method 2.
        receipt(u"3500", u"1", u"3500");
        ASSERT_EQ(ZAVRO_NaoFiscal_Cancelar_Pagamento(u"1", u"2", u"300", 2), 0);
        // R$ 60,00 by card, and its voucher.
        receipt(u"6000", u"3", u"6000");
        ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_CCD(u"3", u"6000", 2, u"1"), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_CCD(1), 0);
        ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(1), 0);
        // A non-fiscal receipt of R$ 10,00, cancelled; then another of R$ 7,00 that stands.
        for (const bool cancelled : {true, false}) {
            ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1), 0);
            ASSERT_EQ(ZAVRO_NaoFiscal_Vender_Item(u"3", cancelled ? u"1000" : u"700", 2), 0);
            ASSERT_EQ(ZAVRO_NaoFiscal_Obter_SubTotal(Buffer(20).data()), 0);
            ASSERT_EQ(ZAVRO_NaoFiscal_Pagamento(u"1", cancelled ? u"1000" : u"700", 2, u"", u""), 0);
            ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Comprovante(0), 0);
            if (cancelled) {
                ASSERT_EQ(ZAVRO_NaoFiscal_Cancelar_Comprovante(), 0);
            }
        }
        ASSERT_EQ(ZAVRO_NaoFiscal_Sangria(u"100", 2), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fundo_Troco(u"200", 2), 0);
        ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    }

    // The next day: its opening and a receipt, left open.
    void secondDay() {
        advanceClock(24 * 3600);
        ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Pao", u"1", 0, u"un", u"100", 2, u"Ta", 1), 0);
    }
};

TEST_F(LedgerTest, EveryDocumentComesBackAsIssuedWithItsKindDayAndReference) {
    dayWithEveryKind();
    secondDay();
    StoreLook look(store());
    const std::string day1 = look.single("SELECT movement_date FROM documents WHERE id = 1");
    const std::string day2 = look.single("SELECT max(movement_date) FROM documents");
    EXPECT_EQ(day1, "20251216");
    EXPECT_EQ(day2, "20251217");
    // kind, COO, day (CRZ), whether closed, what it refers to (by COO)
    const std::vector<std::string> expected{
        "day_opening|0|1|1|",
        "receipt|1|1|1|",
        "receipt_cancellation|2|1|1|1",
        "receipt|3|1|1|",
        "payment_move|4|1|1|3",
        "receipt|5|1|1|",
        "voucher|6|1|1|5",
        "x_reading|7|1|1|",
        "management_report|8|1|1|",
        "nonfiscal_receipt|9|1|1|",
        "nonfiscal_cancellation|10|1|1|9",
        "nonfiscal_receipt|11|1|1|",
        "cash_withdrawal|12|1|1|",
        "cash_float|13|1|1|",
        "z_reduction|14|1|1|",
        "day_opening|0|2|1|",
        "receipt|15|2|0|",
    };
    EXPECT_EQ(look.rows("SELECT d.kind, d.coo, d.day, d.closed_at > 0, r.coo FROM documents_now d "
                        "LEFT JOIN documents r ON r.id = d.refers_to ORDER BY d.id"),
              expected);
    // The second day's opening is a document of its own, dated the second day, and its piece of the
    // journal names it, not the Z before it.
    EXPECT_EQ(look.single("SELECT d.kind || '|' || d.movement_date FROM journal j JOIN documents d "
                          "ON d.id = j.document_id WHERE j.body LIKE '%ABERTURA DO DIA%' ORDER BY j.id DESC"),
              "day_opening|" + day2);
    EXPECT_EQ(look.single("SELECT count(*) FROM journal WHERE document_id NOT IN (SELECT id FROM documents)"),
              "0");
    // The first receipt, cancelled after its close: its lines, adjustment, consumer and payments.
    EXPECT_EQ(look.rows("SELECT code, quantity_milli, price_milli, gross_cents, adjustment_discount, "
                        "adjustment_cents FROM document_items_now WHERE document_id = 2 ORDER BY position"),
              (std::vector<std::string>{"1|1000|100000|10000|1|500", "2|2000|10000|2000|1|0"}));
    EXPECT_EQ(look.single("SELECT consumer_id || '|' || consumer_name || '|' || total_cents || '|' || "
                          "change_cents FROM documents_now WHERE id = 2"),
              "12345678909|Maria|11500|4500");
    EXPECT_EQ(look.single("SELECT count(*) FROM document_payments WHERE document_id = 2"), "2");
}

TEST_F(LedgerTest, AdjustmentsKeepWhetherTheyWereAskedAsAPercentageOrAValue) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Panela", u"1", 0, u"un", u"10000", 2, u"Ta", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"1000", 2, 1, 1), 0);  // 10,00 % off R$ 100,00
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"2", u"Tampa", u"1", 0, u"un", u"2000", 2, u"Ta", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"300", 2, 1, 0), 0);  // R$ 3,00 off
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"250", 2, 0, 1), 0);  // 2,50 % on R$ 107,00
    StoreLook look(store());
    EXPECT_EQ(
        look.rows("SELECT adjustment_cents, adjustment_percent FROM document_items_now ORDER BY position"),
        (std::vector<std::string>{"1000|1000", "300|0"}));
    EXPECT_EQ(look.single("SELECT subtotal_discount || '|' || subtotal_cents || '|' || subtotal_percent "
                          "FROM documents_now WHERE kind = 'receipt'"),
              "0|267|250");
}

// A payment move is a document with its own two payment rows; the receipt's rows stay as issued.
// (The receipt read back from the rows, the move applied, is the printer's: MemoryMatchesRowsTest.)
TEST_F(LedgerTest, APaymentMoveIsADocumentOfItsOwnAndLeavesTheReceiptAsIssued) {
    openPortAndDay();
    receipt(u"3500", u"1", u"5000");  // R$ 35,00 paid with R$ 50,00 in cash: R$ 15,00 change
    StoreLook look(store());
    const auto issued = look.rows("SELECT * FROM document_payments ORDER BY document_id, position");
    ASSERT_EQ(ZAVRO_NaoFiscal_Cancelar_Pagamento(u"1", u"2", u"300", 2), 0);
    const auto rows = look.rows("SELECT * FROM document_payments ORDER BY document_id, position");
    ASSERT_EQ(rows.size(), issued.size() + 2);
    EXPECT_TRUE(std::equal(issued.begin(), issued.end(), rows.begin()));
    EXPECT_EQ(look.rows("SELECT d.kind, p.method, p.cents FROM document_payments p JOIN documents d "
                        "ON d.id = p.document_id WHERE d.refers_to <> 0 ORDER BY p.position"),
              (std::vector<std::string>{"payment_move|Dinheiro|-300", "payment_move|Cheque|300"}));
}

TEST_F(LedgerTest, EachZKeepsItsPartialTotalizersAndPaymentMethodsThatReconcile) {
    dayWithEveryKind();
    StoreLook look(store());
    const std::string net = look.single("SELECT net FROM fiscal_memory WHERE crz = 1");
    EXPECT_EQ(look.single("SELECT sum(cents) FROM z_totalizers WHERE crz = 1 AND totalizer LIKE 'tax.%'"),
              net);
    EXPECT_EQ(look.single("SELECT cents FROM z_totalizers WHERE crz = 1 AND totalizer = 'cancelled'"),
              look.single("SELECT cancelled FROM fiscal_memory WHERE crz = 1"));
    EXPECT_EQ(look.single("SELECT cents FROM z_totalizers WHERE crz = 1 AND totalizer = 'discount'"),
              look.single("SELECT discount FROM fiscal_memory WHERE crz = 1"));
    // The receipts that stand (R$ 35,00 and R$ 60,00) and the non-fiscal receipt that stands
    // (R$ 7,00); R$ 3,00 of the cash moved to method 2. The cancelled ones take nothing.
    const auto methods = look.rows("SELECT method, cents FROM z_payments WHERE crz = 1 ORDER BY method");
    ASSERT_EQ(methods.size(), 3u);
    EXPECT_EQ(look.single("SELECT sum(cents) FROM z_payments WHERE crz = 1"), "10200");
    // What a Z kept, and the documents, are never changed or removed.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
    for (const char* forbidden :
         {"UPDATE z_totalizers SET cents = 0", "DELETE FROM z_totalizers", "UPDATE z_payments SET cents = 0",
          "DELETE FROM z_payments", "DELETE FROM documents WHERE id = 2",
          "DELETE FROM document_items WHERE document_id = 2", "DELETE FROM document_payments"}) {
        EXPECT_NE(sqlite3_exec(db, forbidden, nullptr, nullptr, nullptr), SQLITE_OK) << forbidden;
    }
    sqlite3_close(db);
}

// Every table of what was issued refuses, in the file itself, an update, a delete and a replacing
// insert of a row it holds.
TEST_F(LedgerTest, NoTableOfWhatWasIssuedTakesAChange) {
    closedReceiptPaidWith(u"1");  // the port and the day opened, a receipt closed
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(0), 0);
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
    for (const zavro::emu::ChainedTable& table : zavro::emu::chainedTables()) {
        const std::string name(table.name);
        if (StoreLook(store()).single("SELECT count(*) FROM " + name) == "0") {
            continue;  // the revisions: this day revised nothing
        }
        for (const std::string& forbidden :
             {"UPDATE " + name + " SET chain = chain", "DELETE FROM " + name,
              "INSERT OR REPLACE INTO " + name + " SELECT * FROM " + name + " LIMIT 1"}) {
            EXPECT_NE(sqlite3_exec(db, forbidden.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << forbidden;
        }
    }
    sqlite3_close(db);
}

// Every row of every table, by table, as text.
std::map<std::string, std::multiset<std::string>> everyRow(const StoreLook& look) {
    std::map<std::string, std::multiset<std::string>> tables;
    for (const auto& table : look.rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        for (const auto& row : look.rows("SELECT * FROM " + table)) {
            tables[table].insert(row);
        }
    }
    return tables;
}

// The rows of `after` that `before` lacks, by table.
std::map<std::string, std::size_t> rowsWritten(
    const std::map<std::string, std::multiset<std::string>>& before,
    const std::map<std::string, std::multiset<std::string>>& after) {
    std::map<std::string, std::size_t> written;
    for (const auto& [table, rows] : after) {
        const auto found = before.find(table);
        for (const auto& row : rows) {
            if (found == before.end() || found->second.count(row) == 0) {
                ++written[table];
            }
        }
    }
    return written;
}

TEST_F(LedgerTest, ASaleWritesOnlyItsItemItsTotalsTheGrandTotalAndItsJournalEntry) {
    openReceiptWithItem();
    const auto before = everyRow(StoreLook(store()));
    const auto walBefore = std::filesystem::file_size(store().string() + "-wal");
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"2", u"Tampa", u"1", 0, u"un", u"1000", 2, u"Ta", 1), 0);
    const auto written = rowsWritten(before, everyRow(StoreLook(store())));
    EXPECT_EQ(written.at("document_items"), 1u);
    EXPECT_EQ(written.at("journal"), 1u);
    for (const auto& [table, count] : written) {
        EXPECT_TRUE(table == "document_items" || table == "journal" || table == "totals" ||
                    table == "counters")
            << table;
    }
    EXPECT_EQ(written.count("counters") == 0 ? 0u : written.at("counters"), 1u);  // the GT
    // Each page the commit changed is one frame of the log: the item's, the totals', the GT's and
    // the journal's. A sale whose item or journal entry fills its leaf also writes the split (the new
    // leaf, its parent, and the file's first page, which counts the pages): so the typical sale is
    // looked at, over a run of sales, and the dearest one.
    std::vector<std::uintmax_t> frames{(std::filesystem::file_size(store().string() + "-wal") - walBefore) /
                                       (1024 + 24)};
    for (int sale = 0; sale < 8; ++sale) {
        const auto walSize = std::filesystem::file_size(store().string() + "-wal");
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"2", u"Tampa", u"1", 0, u"un", u"1000", 2, u"Ta", 1), 0);
        frames.push_back((std::filesystem::file_size(store().string() + "-wal") - walSize) / (1024 + 24));
    }
    std::sort(frames.begin(), frames.end());
    EXPECT_LE(frames[frames.size() / 2], 4u);
    EXPECT_LE(frames.back(), 7u);
}

}  // namespace
