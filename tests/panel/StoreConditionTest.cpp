// What the panel shows for each kind of file at the store's path, and when the store it shows is
// removed or replaced under it: never figures that are not the printer's, and never a write.
#include <sqlite3.h>

#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <utility>

#include "PanelFixture.h"
#include "runtime/device/ControlPanel.h"
#include "runtime/device/Device.h"
#include "store/chain/ChainHeadFile.h"
#include "store/chain/ChainKey.h"

using namespace zavro::emu;

namespace {

const QString kNotStarted = QStringLiteral("Impressora ainda não iniciada nesta pasta");

const std::pair<const char*, QString> kLightCaptions[] = {
    {"lightOnline", QStringLiteral("Impressora")}, {"lightCover", QStringLiteral("Tampa")},
    {"lightPaperOut", QStringLiteral("Papel")},    {"lightPaperLow", QStringLiteral("Nível do papel")},
    {"lightDrawer", QStringLiteral("Gaveta")},     {"lightPrintError", QStringLiteral("Impressão")},
    {"lightLink", QStringLiteral("Cabo")},
};

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void runSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A printer made through the core, with its cover as given and `documents` journal entries.
void makePrinter(const std::filesystem::path& folder, bool coverOpen, int documents) {
    std::string error;
    auto printer = ControlPanel::open(folder, error);
    ASSERT_TRUE(printer) << error;
    ASSERT_TRUE(printer->changePrinter([&](PrinterCondition& p) { p.coverOpen = coverOpen; }));
    Store& store = printer->store();
    ASSERT_TRUE(store.begin());
    for (int coo = 1; coo <= documents; ++coo) {
        const std::time_t at = 1765879200 + coo;
        const std::int64_t id = store.issueDocument({IssuedKind::XReading, coo, 1, 20251216, at});
        ASSERT_NE(id, 0);
        ASSERT_TRUE(store.appendJournal(coo, id, at, "LEITURA X " + std::to_string(coo) + "\n"));
        ASSERT_TRUE(store.closeDocument(id, {at}));
    }
    // The COO follows the journal, as the printer keeps it: a store where they disagree is refused.
    DeviceState state;
    ASSERT_TRUE(store.load(state));
    state.counters.coo = documents;
    ASSERT_TRUE(store.save(state, RowGroup::Counters));
    ASSERT_TRUE(store.commit());
}

struct StoreCase {
    const char* name;
    std::function<void(const std::filesystem::path& store)> make;
    const char* reason;  // part of the message, or null when the store is merely missing
};

class StoreConditionTest : public PanelTest, public ::testing::WithParamInterface<StoreCase> {};

}  // namespace

TEST_P(StoreConditionTest, UnreadableStoreIsNamedAndLeftAsItWas) {
    const auto file = folder_.path() / kStoreFileName;
    GetParam().make(file);
    const bool present = std::filesystem::exists(file);
    const std::string before = present ? bytesOf(file) : std::string();
    openWindow();

    const QString said = find<QLabel>("fiscalDay")->text();
    if (GetParam().reason == nullptr) {
        EXPECT_EQ(said, kNotStarted);
    } else {
        EXPECT_TRUE(said.startsWith(u"A memória da impressora (printer.sqlite) está danificada ou ilegível"))
            << qPrintable(said);
        EXPECT_TRUE(said.contains(QString::fromUtf8(GetParam().reason))) << qPrintable(said);
    }
    for (const char* figure : {"counterCOO", "grandTotal", "dayGross"}) {
        EXPECT_EQ(find<QLabel>(figure)->text(), QStringLiteral("—")) << figure;
    }
    // The lights still say what each one is, and the empty roll says why it is empty.
    for (const auto& [light, caption] : kLightCaptions) {
        EXPECT_EQ(find<QLabel>(light)->text(), caption) << light;
    }
    auto* roll = find<QPlainTextEdit>("rollText");
    EXPECT_TRUE(roll->document()->isEmpty());
    EXPECT_EQ(roll->placeholderText(), QStringLiteral("Nada impresso ainda."));
    EXPECT_EQ(find<QListView>("journalList")->model()->rowCount(), 0);
    if (present) {
        find<QAbstractButton>("coverOpen")->click();  // a toggle does not mend or replace it either
        EXPECT_EQ(find<QLabel>("actionResult")->text(),
                  QStringLiteral("Não foi possível mudar a impressora."));
        window_.reset();
        EXPECT_EQ(bytesOf(file), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreConditionTest,
    ::testing::Values(
        StoreCase{"Missing", [](const std::filesystem::path&) {}, nullptr},
        StoreCase{"RandomBytes",
                  [](const std::filesystem::path& file) {
                      std::mt19937 random(7);
                      std::string bytes(8192, '\0');
                      for (char& byte : bytes) {
                          byte = static_cast<char>(random());
                      }
                      writeBytes(file, bytes);
                  },
                  "não é um banco de dados"},
        StoreCase{"EmptyFile", [](const std::filesystem::path& file) { writeBytes(file, {}); },
                  "o arquivo está vazio"},
        StoreCase{"FlippedPage",
                  [](const std::filesystem::path& file) {
                      makePrinter(file.parent_path(), false, 50);
                      std::string bytes = bytesOf(file);
                      ASSERT_GT(bytes.size(), 4096U);
                      for (std::size_t at = bytes.size() - 1024; at < bytes.size(); ++at) {
                          bytes[at] = static_cast<char>(~bytes[at]);
                      }
                      writeBytes(file, bytes);
                  },
                  "danificado"},
        StoreCase{"AnotherDatabase",
                  [](const std::filesystem::path& file) {
                      runSql(file,
                             "CREATE TABLE meta(key TEXT, value TEXT); INSERT INTO meta VALUES('a','b')");
                  },
                  "não é a memória de uma impressora do emulador"},
        StoreCase{"UnknownLayout",
                  [](const std::filesystem::path& file) {
                      makePrinter(file.parent_path(), false, 0);
                      runSql(file, "UPDATE meta SET value = '99' WHERE key = 'schema'");
                  },
                  "formato desconhecido"}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

TEST_F(PanelTest, StoreRemovedOrReplacedUnderThePanelTakesItsFiguresAlong) {
    makePrinter(folder_.path(), true, 3);
    openWindow();
    auto* cover = find<QLabel>("lightCover");
    auto* list = find<QListView>("journalList");
    ASSERT_EQ(cover->text(), QStringLiteral("Tampa aberta"));
    ASSERT_EQ(list->model()->rowCount(), 3);

    const auto file = folder_.path() / kStoreFileName;
    std::filesystem::remove(file);
    ASSERT_TRUE(waitFor([&] { return find<QLabel>("fiscalDay")->text() == kNotStarted; }));
    EXPECT_EQ(cover->text(), QStringLiteral("Tampa"));
    EXPECT_EQ(list->model()->rowCount(), 0);

    // Another printer's store renamed into place: its own figures, none of the first one's.
    makePrinter(folder_.path(), true, 3);
    ASSERT_TRUE(waitFor([&] { return list->model()->rowCount() == 3; }));
    TempFolder other;
    makePrinter(other.path(), false, 1);
    // The whole memory of the other printer: its store, and its key and head file beside it.
    for (const char* kept : {kChainKeyFileName, kChainHeadFileName}) {
        std::filesystem::rename(other.path() / kept, folder_.path() / kept);
    }
    std::filesystem::rename(other.path() / kStoreFileName, file);
    ASSERT_TRUE(waitFor([&] { return cover->text() == QStringLiteral("Tampa fechada"); }));
    EXPECT_EQ(list->model()->rowCount(), 1);

    // And a file that is no store at all put in its place: the message, no figures.
    writeBytes(folder_.path() / "junk", std::string(4096, 'x'));
    std::filesystem::rename(folder_.path() / "junk", file);
    ASSERT_TRUE(waitFor([&] { return cover->text() == QStringLiteral("Tampa"); }));
    EXPECT_TRUE(find<QLabel>("fiscalDay")->text().contains(u"danificada ou ilegível"));
    EXPECT_EQ(list->model()->rowCount(), 0);
}
