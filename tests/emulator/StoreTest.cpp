// The store on its own: what it keeps, and what it refuses to let anyone change.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Store.h"
#include "TempFolder.h"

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

TEST_F(StoreTest, StateRoundTripsThroughAReopen) {
    DeviceState state = DeviceState::factory();
    state.day.open = true;
    state.day.totals.grossCents = 1234;
    state.counters.coo = 7;
    state.counters.grandTotalCents = 99999;
    state.document = OpenDocument::FiscalReceipt;
    state.receipt = Receipt{};
    state.receipt->items.push_back(
        {1, "789", "Café\ncom linha", "un", "Ta", 1000, 3500, 350, 0, 0, {true, 25}});
    {
        auto store = open();
        ASSERT_TRUE(store->begin());
        ASSERT_TRUE(store->save(state));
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

TEST_F(StoreTest, CountersAndFiscalMemoryResistChangesFromOutside) {
    {
        auto store = open();
        DeviceState state = DeviceState::factory();
        state.counters.crz = 1;
        ASSERT_TRUE(store->begin());
        ASSERT_TRUE(store->save(state));
        ASSERT_TRUE(store->appendFiscalMemory({1, 2, 0, 350, 0, 0, 0, 350, 350}));
        ASSERT_TRUE(store->appendJournal(2, 0, "REDUCAO Z"));
        ASSERT_TRUE(store->commit());
    }
    EXPECT_NE(rawWrite("UPDATE counters SET value = 0 WHERE name = 'CRZ'"), SQLITE_OK);
    EXPECT_NE(rawWrite("UPDATE fiscal_memory SET gross = 0"), SQLITE_OK);
    EXPECT_NE(rawWrite("DELETE FROM fiscal_memory"), SQLITE_OK);
    EXPECT_NE(rawWrite("DELETE FROM journal"), SQLITE_OK);
    EXPECT_EQ(open()->fiscalMemory(1, 1).size(), 1u);
}

TEST_F(StoreTest, ACounterThatWouldGoDownFailsTheWholeSave) {
    auto store = open();
    DeviceState state = DeviceState::factory();
    state.counters.coo = 5;
    ASSERT_TRUE(store->begin());
    ASSERT_TRUE(store->save(state));
    ASSERT_TRUE(store->commit());
    state.counters.coo = 4;
    state.day.open = true;
    ASSERT_TRUE(store->begin());
    EXPECT_FALSE(store->save(state));
    store->rollback();
    DeviceState loaded;
    ASSERT_TRUE(store->load(loaded));
    EXPECT_EQ(loaded.counters.coo, 5);
    EXPECT_FALSE(loaded.day.open);
}

}  // namespace
}  // namespace zavro::emu
