// The store on its own: what it keeps, and what it refuses to let anyone change.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <utility>

#include "TempFolder.h"
#include "store/Store.h"

namespace zavro::emu {
namespace {

class StoreTest : public ::testing::Test {
  protected:
    std::unique_ptr<Store> open() {
        std::string error;
        auto store = Store::open(folder_.path() / "printer.sqlite", error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    // A write made behind the store's back, as a buggy or hostile program could.
    int rawWrite(const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open((folder_.path() / "printer.sqlite").c_str(), &db);
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return rc;
    }

    TempFolder folder_;
};

// The documents a state's receipts name (by id, from 1 up, in slot order) must be rows of the store
// first, with the receipts' COO and CCF; a COO that has its row already is not issued again.
bool issueSlotDocuments(Store& store, const DeviceState& state) {
    const std::pair<const std::optional<Receipt>*, IssuedKind> slots[] = {
        {&state.receipt, IssuedKind::Receipt},
        {&state.nonFiscal, IssuedKind::NonFiscalReceipt},
        {&state.closedReceipt, IssuedKind::Receipt},
        {&state.closedNonFiscal, IssuedKind::NonFiscalReceipt}};
    for (const auto& [slot, kind] : slots) {
        if (!*slot || (*slot)->documentId == 0 || store.documentOfCoo((*slot)->coo) != 0) {
            continue;
        }
        IssuedDocument document{kind, (*slot)->coo};
        document.ccf = (*slot)->ccf;
        if (store.issueDocument(document) != (*slot)->documentId) {
            return false;
        }
    }
    return true;
}

// A store is refused when its counters disagree with its records, so a state saved here gets the
// journal entry of its COO and a fiscal-memory record for each Z it counts, the last one's GT being
// the state's GT less the day's gross sales.
bool saveWithRecords(Store& store, const DeviceState& state) {
    if (!issueSlotDocuments(store, state)) {
        return false;
    }
    const auto records = static_cast<std::int64_t>(store.fiscalMemory(1, state.counters.crz).size());
    for (std::int64_t crz = records + 1; crz <= state.counters.crz; ++crz) {
        const std::int64_t grandTotal = state.counters.grandTotalCents - state.day.totals.grossCents;
        if (!store.appendFiscalMemory({crz, state.counters.coo, 0, 0, 0, 0, 0, 0, grandTotal})) {
            return false;
        }
    }
    return store.saveWhole(state) && store.appendJournal(state.counters.coo, 0, 0, "DOCUMENTO\n");
}

TEST_F(StoreTest, StateRoundTripsThroughAReopen) {
    DeviceState state = DeviceState::factory();
    state.day.open = true;
    state.day.totals.grossCents = 1234;
    state.counters.coo = 7;
    state.counters.crz = 1;  // the Z whose GT, with the day's gross sales, makes the GT
    state.counters.grandTotalCents = 99999;
    state.document = OpenDocument::FiscalReceipt;
    state.receipt = Receipt{};
    state.receipt->documentId = 1;
    state.receipt->items.push_back(
        {1, "789", "Café\ncom linha", "un", "Ta", 1000, 3500, 350, 0, 0, {true, 25}});
    {
        auto store = open();
        ASSERT_TRUE(store->begin());
        ASSERT_TRUE(saveWithRecords(*store, state));
        ASSERT_TRUE(store->commit());
    }
    DeviceState loaded;
    ASSERT_TRUE(open()->load(loaded));
    EXPECT_TRUE(loaded.day.open);
    EXPECT_EQ(loaded.day.totals.grossCents, 1234);
    EXPECT_EQ(loaded.counters.coo, 7);
    EXPECT_EQ(loaded.counters.grandTotalCents, 99999);
    ASSERT_TRUE(loaded.receipt);
    EXPECT_EQ(loaded.receipt->items.at(0).description, "Café\ncom linha");
    EXPECT_EQ(loaded.receipt->totalCents(), 325);
}

// Every field of the device state away from its factory value, so a field the store forgets to
// keep cannot pass unnoticed.
DeviceState everyFieldSet() {
    DeviceState s = DeviceState::factory();
    s.printer = {true, true, true, true, true, true, false, Station::Cheque, 0x30};
    s.counters = {11, 7, 3, 2, 1, 4, 5, 1, 2, 123456};
    s.day.open = true;
    s.day.openedAt = 1765900000;
    s.day.lastReductionAt = 1765800000;
    s.day.lastMovementDay = 20251215;
    s.lastPrintedAt = 1765900600;
    s.slipsEnd = 812;
    s.fiscalMemoryRecords = 4;  // the records the store keeps for CRZ 4 (saveWithRecords)
    s.day.totals = {
        9000, 700, 300, 200, 150, {{"Ta", 5000}, {"Xz", 800}}, {{3, 1500}, {9, 20}}, 6, {40, 3, 4, 12, 8}};
    s.document = OpenDocument::FiscalReceipt;
    Receipt receipt;
    receipt.phase = ReceiptPhase::Paying;
    receipt.coo = 11;
    receipt.ccf = 7;
    receipt.consumerId = "12345678909";
    receipt.consumerName = "JOSÉ";
    receipt.consumerAddress = "RUA A, 1\nAPTO 2";
    receipt.items.push_back(
        {1, "789", "Café\ncom linha", "un", "Ta", 1000, 3500, 350, 0, 0, {true, 25}, true});
    receipt.items.push_back({2, "790", "Pão", "kg", "Tb", 500, 1000, 50, 500, 50, {false, 5}});
    receipt.subtotalAdjustment = {false, 12, 250};
    receipt.payments.push_back({"Dinheiro", "troco", 500});
    receipt.messageLines = {"OBRIGADO", "VOLTE SEMPRE"};
    receipt.documentId = 1;
    s.receipt = receipt;
    s.nonFiscal = receipt;
    s.nonFiscal->documentId = 2;
    s.nonFiscal->coo = 8;
    s.nonFiscal->ccf = 0;
    s.nonFiscal->items.pop_back();
    s.closedReceipt = receipt;
    s.closedReceipt->documentId = 3;
    s.closedReceipt->coo = 9;
    s.closedNonFiscal = receipt;
    s.closedNonFiscal->documentId = 4;
    s.closedNonFiscal->coo = 10;
    s.closedNonFiscal->ccf = 0;
    s.closedNonFiscal->payments.clear();
    s.lastReceipt = {true, 9, 6, 4321, true};
    s.closedNonFiscalPrinted = NonFiscalPrinted::Last;
    s.voucher = {true, 10, 12, 9, 2, 4321, 3, 2, true, true, true};
    s.openReport = 4;
    s.lastDocument = {"CC", 10, 1765900500};
    s.authentication = {10, 2, "AUTENTICADO"};
    s.cheque = {true, 3, 4, 1, 2, 5, 237};
    s.display.configure(2, false, true);
    s.display.restore(false, {"LINHA UM", "LINHA DOIS"}, 1, 7);
    s.display.moveCursor(1, 7, 2);
    Settings& c = s.settings;
    c.taxRates.push_back({"Sb", 250, true});
    c.paymentMethods.push_back({9, "Vale", true});
    c.headerLines = {"LOJA", "CNPJ 00"};
    c.applicationName = "PDV";
    c.applicationVersion = "2.1";
    c.messageBarcode = {5, 3, 80, 1, 1, false};
    c.lastPort = 4;
    c.printerSpeed = 9600;
    c.ecfNumber = 3;
    c.storeNumber = 12;
    c.currencySymbol = "US$";
    c.operatorName = "MARIA";
    c.cashDesk = 6;
    c.nonFiscalTotalizers.push_back({9, "Gorjeta", false});
    c.managementReports.push_back({5, "Sangria"});
    c.paperCut = false;
    c.daylightSaving = true;
    c.clockOffsetSeconds = -3600;
    c.documentSpacing = 3;
    c.lineSpacing = 40;
    c.logoHex = "FF00";
    c.logoQuality = 2;
    c.logoEnabled = true;
    c.company = {"Empresa", "Rua", "10", "Sala 1", "Centro", "Cidade", "01000-000", "SP", "11", "12", "Ana"};
    c.currency = {"dólar", "dólares"};
    c.chequeLayouts.push_back({237, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}});
    c.logFolder = "logs";
    c.logEnabled = true;
    s.technicalIntervention = true;
    return s;
}

// Whole values, part by part, so a failure names the part that came back different.
void expectSameState(const DeviceState& loaded, const DeviceState& saved) {
    EXPECT_TRUE(loaded.printer == saved.printer);
    EXPECT_TRUE(loaded.counters == saved.counters);
    EXPECT_TRUE(loaded.day == saved.day);
    EXPECT_TRUE(loaded.document == saved.document);
    EXPECT_TRUE(loaded.receipt == saved.receipt);
    EXPECT_TRUE(loaded.nonFiscal == saved.nonFiscal);
    EXPECT_TRUE(loaded.closedReceipt == saved.closedReceipt);
    EXPECT_TRUE(loaded.closedNonFiscal == saved.closedNonFiscal);
    EXPECT_TRUE(loaded.lastReceipt == saved.lastReceipt);
    EXPECT_TRUE(loaded.voucher == saved.voucher);
    EXPECT_TRUE(loaded.lastDocument == saved.lastDocument);
    EXPECT_TRUE(loaded.authentication == saved.authentication);
    EXPECT_TRUE(loaded.cheque == saved.cheque);
    EXPECT_TRUE(loaded.display == saved.display);
    EXPECT_TRUE(loaded.settings == saved.settings);
    EXPECT_TRUE(loaded == saved);
}

class StoreRoundTripTest : public StoreTest {
  protected:
    void save(const DeviceState& state) {
        auto store = open();
        DeviceState held;
        ASSERT_TRUE(store->load(held));
        ASSERT_TRUE(store->begin());
        ASSERT_TRUE(saveWithRecords(*store, state));
        ASSERT_TRUE(store->commit());
    }
    DeviceState reopened() {
        DeviceState loaded;
        EXPECT_TRUE(open()->load(loaded));
        return loaded;
    }
};

TEST_F(StoreRoundTripTest, EveryFieldComesBackWhole) {
    const DeviceState state = everyFieldSet();
    save(state);
    expectSameState(reopened(), state);
}

struct StateEdit {
    const char* name;
    void (*edit)(DeviceState&);
};

// Changes of every kind of row: documents that move between slots or gain lines, and lists and
// totals that shrink or empty, whose rows must go, not only be added.
const StateEdit kStateEdits[] = {
    {"receipt_closed", [](DeviceState& s) { s.closedReceipt = std::exchange(s.receipt, std::nullopt); }},
    {"item_sold", [](DeviceState& s) { s.receipt->addItem(s.receipt->items[0]); }},
    {"item_changed", [](DeviceState& s) { s.receipt->changeItem(0).cancelledCents = 350; }},
    {"payment_added",
     [](DeviceState& s) {
         s.receipt->addPayment({"Cheque", "", 10});
     }},
    {"header_changed", [](DeviceState& s) { s.receipt->phase = ReceiptPhase::Paid; }},
    {"day_reduced",
     [](DeviceState& s) {
         s.day.totals = DayTotals{};
         ++s.counters.crz;  // the Z that cleared them, whose record keeps the GT
         ++s.fiscalMemoryRecords;
     }},
    {"tax_rate_removed_keeps_its_total",
     [](DeviceState& s) { s.settings.taxRates.erase(s.settings.taxRates.begin()); }},
    {"display_written", [](DeviceState& s) { s.display.write("OLA"); }},
    {"settings_list_emptied", [](DeviceState& s) { s.settings.headerLines.clear(); }},
    {"operator_renamed", [](DeviceState& s) { s.settings.operatorName = "JOAO"; }},
};

TEST_F(StoreRoundTripTest, ChangesComeBackWhole) {
    for (const auto& c : kStateEdits) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_.path() / "printer.sqlite");
        DeviceState state = everyFieldSet();
        save(state);
        c.edit(state);
        save(state);
        expectSameState(reopened(), state);
    }
}

TEST_F(StoreTest, CountersGrandTotalAndFiscalMemoryResistChangesFromOutside) {
    {
        auto store = open();
        DeviceState state = DeviceState::factory();
        state.counters.crz = 1;
        state.counters.coo = 2;
        state.counters.grandTotalCents = 350;
        ASSERT_TRUE(store->begin());
        ASSERT_TRUE(store->save(state, kEveryRowGroup));
        ASSERT_TRUE(store->appendFiscalMemory({1, 2, 0, 350, 0, 0, 0, 350, 350}));
        ASSERT_TRUE(store->appendJournal(2, 0, 0, "REDUCAO Z"));
        ASSERT_TRUE(store->commit());
    }
    EXPECT_NE(rawWrite("UPDATE counters SET value = 0 WHERE name = 'CRZ'"), SQLITE_OK);
    EXPECT_NE(rawWrite("DELETE FROM counters WHERE name = 'CRZ'"), SQLITE_OK);
    EXPECT_NE(rawWrite("INSERT OR REPLACE INTO counters VALUES('CRZ', 0)"), SQLITE_OK);
    EXPECT_NE(rawWrite("UPDATE counters SET value = 0 WHERE name = 'GT'"), SQLITE_OK);
    EXPECT_NE(rawWrite("INSERT OR REPLACE INTO counters VALUES('GT', 0)"), SQLITE_OK);
    EXPECT_NE(rawWrite("UPDATE counters SET name = 'old' WHERE name = 'GT'"), SQLITE_OK);
    EXPECT_NE(rawWrite("UPDATE fiscal_memory SET gross = 0"), SQLITE_OK);
    EXPECT_NE(rawWrite("DELETE FROM fiscal_memory"), SQLITE_OK);
    EXPECT_NE(rawWrite("DELETE FROM journal"), SQLITE_OK);
    auto store = open();
    EXPECT_EQ(store->fiscalMemory(1, 1).size(), 1u);
    DeviceState loaded;
    ASSERT_TRUE(store->load(loaded));
    EXPECT_EQ(loaded.counters.crz, 1);
    EXPECT_EQ(loaded.counters.grandTotalCents, 350);
}

// The library's own writes go through the same guards as anyone's: the GT, which the store writes
// apart from the day's totals, as much as a counter.
TEST_F(StoreTest, ACounterOrGrandTotalThatWouldGoDownFailsTheWholeSave) {
    struct Case {
        const char* name;
        std::int64_t Counters::*member;
    };
    for (const Case& c : {Case{"COO", &Counters::coo}, Case{"GT", &Counters::grandTotalCents}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::string error;
        auto store = Store::open(folder.path() / "printer.sqlite", error);
        ASSERT_TRUE(store) << error;
        DeviceState state = DeviceState::factory();
        state.counters.*c.member = 5;
        ASSERT_TRUE(store->begin());
        ASSERT_TRUE(store->save(state, kEveryRowGroup));
        ASSERT_TRUE(store->commit());
        state.counters.*c.member = 4;
        state.day.open = true;
        state.day.totals.grossCents = 100;
        ASSERT_TRUE(store->begin());
        EXPECT_FALSE(store->save(state, kEveryRowGroup));
        store->rollback();
        DeviceState loaded;
        ASSERT_TRUE(store->load(loaded));
        EXPECT_EQ(loaded.counters.*c.member, 5);
        EXPECT_FALSE(loaded.day.open);
        EXPECT_EQ(loaded.day.totals.grossCents, 0);
    }
}

// The look before each call reloads for another connection's commit, never for its own: a state
// edited here and not saved stays as it is until someone else commits.
TEST_F(StoreTest, OnlyAnotherConnectionsCommitMakesTheNextLookReload) {
    auto ours = open();
    auto other = open();
    DeviceState state;
    ASSERT_TRUE(ours->reloadIfChanged(state));
    ASSERT_TRUE(ours->begin());
    state.settings.cashDesk = 4;
    ASSERT_TRUE(ours->save(state, kEveryRowGroup));
    ASSERT_TRUE(ours->commit());
    state.settings.operatorName = "NOT SAVED";
    ASSERT_TRUE(ours->reloadIfChanged(state));
    EXPECT_EQ(state.settings.operatorName, "NOT SAVED") << "our own commit made the look reload";

    DeviceState theirs;
    ASSERT_TRUE(other->begin());
    ASSERT_TRUE(other->load(theirs));
    EXPECT_EQ(theirs.settings.cashDesk, 4);
    theirs.settings.cashDesk = 9;
    ASSERT_TRUE(other->save(theirs, kEveryRowGroup));
    ASSERT_TRUE(other->commit());
    ASSERT_TRUE(ours->reloadIfChanged(state));
    EXPECT_EQ(state.settings.cashDesk, 9);
    EXPECT_NE(state.settings.operatorName, "NOT SAVED");
}

}  // namespace
}  // namespace zavro::emu
