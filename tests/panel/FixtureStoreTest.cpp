// The fiscal-memory table and the journal list against small stores written through the core.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "JournalPage.h"
#include "PanelFixture.h"
#include "RollPicture.h"
#include "SaveFolder.h"
#include "runtime/device/Device.h"
#include "store/Store.h"

using namespace zavro::emu;

namespace {

// The day as a yyyymmdd number, 16/12/2025. The printed header says 2026, so a list that took its
// date from the text instead of the row would show the wrong year.
constexpr std::int64_t kMovementDate = 20251216;

// A document's first piece as the printer prints it: rule, date and COO, title, rule.
std::string header(std::int64_t coo, const std::string& title) {
    return std::string(48, '=') +
           "\n16/12/2026 10:00:00                 COO:" + std::to_string(100000 + coo).substr(1) + "\n" +
           std::string(18, ' ') + title + "\n" + std::string(48, '-') + "\n";
}

// Writes records straight into the store the panel reads, with no printer calls. Each batch is one
// transaction that also moves the counters, so a reader finds records and counters in agreement. A
// failed assertion inside a method leaves that method before its commit but does not stop the
// calling test.
class FixtureStore {
  public:
    // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor, so
    // a failed opening is only recorded here, and the methods check the pointer again before they
    // use it.
    explicit FixtureStore(const std::filesystem::path& folder) {
        std::string error;
        store_ = Store::open(folder / kStoreFileName, error);
        EXPECT_TRUE(store_) << error;
    }
    void reductions(std::int64_t count) {
        ASSERT_TRUE(store_ && store_->begin());
        for (std::int64_t crz = 1; crz <= count; ++crz) {
            // For CRZ 2 this gives COO 20, gross sales of 246912 cents and a grand total of
            // 1999999998 cents. The 100 cancelled and 200 discounted are offset by the 300
            // surcharge, so the net equals the gross: 2.469,12 in both columns.
            ASSERT_TRUE(store_->appendFiscalMemory(
                {crz, crz * 10, std::time_t{1700000000} + crz * 86400, 123456 * crz, 100, 200, 300,
                 123456 * crz - 100 - 200 + 300, 999999999 * crz},
                {}));
        }
        // Both counters take the last reduction's values, the same ones its fiscal-memory record
        // holds.
        countersInStep([count](Counters& c) {
            c.crz = count;
            c.grandTotalCents = 999999999 * count;
        });
        ASSERT_TRUE(store_->commit());
    }
    // Receipts of R$ 3,50 on 16/12/2025, each in two pieces, as a receipt grows call by call.
    void documents(std::int64_t firstCoo, std::int64_t count) {
        ASSERT_TRUE(store_ && store_->begin());
        for (std::int64_t coo = firstCoo; coo < firstCoo + count; ++coo) {
            // 10:00 UTC on 16/12/2025 plus one second per COO. Even COO 3001 is under an hour
            // later, so the times stay close to the movement date.
            const std::time_t at = 1765879200 + coo;
            // The returned id ties both journal pieces and the closing to this document; zero is
            // treated as a failure.
            const std::int64_t id = store_->issueDocument({IssuedKind::Receipt, coo, 1, kMovementDate, at});
            ASSERT_NE(id, 0);
            ASSERT_TRUE(store_->appendJournal(coo, id, at, header(coo, "CUPOM FISCAL")));
            ASSERT_TRUE(store_->appendJournal(coo, id, at, "item " + std::to_string(coo) + "\n"));
            // The total is in cents: 350 is listed as R$ 3,50.
            ASSERT_TRUE(store_->closeDocument(id, {at, 350}));
        }
        // The last COO written, not the count: documents(451, 2) leaves the counter at 452.
        countersInStep([last = firstCoo + count - 1](Counters& c) { c.coo = last; });
        ASSERT_TRUE(store_->commit());
    }

  private:
    // The counters follow the records, as the printer keeps them: a store whose COO or CRZ disagrees
    // with its journal or fiscal memory is refused.
    template <class Edit>
    void countersInStep(Edit edit) {
        // Loads the whole state first, so the edit changes only the counters it names and the
        // others are saved back as they were. It has to run between begin and commit; otherwise
        // the records could be stored without their counters.
        DeviceState state;
        ASSERT_TRUE(store_->load(state));
        edit(state.counters);
        ASSERT_TRUE(store_->save(state, RowGroup::Counters));
    }

    std::unique_ptr<Store> store_;
};

}  // namespace

TEST_F(PanelTest, FiscalMemoryTableShowsOneRowPerReduction) {
    // The temporary is destroyed at the end of this statement, so its store is gone before the
    // window opens.
    FixtureStore(folder_.path()).reductions(3);
    openWindow();
    auto* table = find<QTableView>("fiscalMemoryTable");
    ASSERT_NE(table, nullptr);
    QAbstractItemModel& model = *table->model();
    ASSERT_EQ(model.rowCount(), 3);
    const QStringList headers{"CRZ", "COO", "Data", "VB", "CANC", "DESC", "ACRE", "VL", "GT"};
    for (int column = 0; column < headers.size(); ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
    }
    // Row 1 is the second reduction, CRZ 2, with the amounts worked out from the fixture's
    // formulas.
    const QStringList second{"0002", "000020", "",         "2.469,12",     "1,00",
                             "2,00", "3,00",   "2.469,12", "19.999.999,98"};
    for (int column = 0; column < second.size(); ++column) {
        if (!second[column].isEmpty()) {
            EXPECT_EQ(model.index(1, column).data().toString(), second[column]) << column;
        }
    }
    // The record holds an instant, and the day it falls on depends on the time zone, so only the
    // shape of a date is checked.
    EXPECT_TRUE(model.index(1, 2).data().toString().contains(u'/'));
}

TEST_F(PanelTest, JournalListsDocumentsByCooAndOpensTheirText) {
    FixtureStore(folder_.path()).documents(1, 3);
    openWindow();
    auto* list = find<QListView>("journalList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(1, 0).data().toString(),
              QStringLiteral("COO 000002  16/12/2025  Cupom fiscal  R$ 3,50"));
    list->setCurrentIndex(list->model()->index(1, 0));
    // The two journal pieces come back as one text, in the order they were written and with
    // nothing between them.
    EXPECT_EQ(find<QPlainTextEdit>("journalText")->toPlainText(),
              QString::fromStdString(header(2, "CUPOM FISCAL") + "item 2\n"));
}

TEST_F(PanelTest, JournalLoadsPagesOnDemandAndFollowsNewDocuments) {
    // Kept for the whole test, unlike the temporaries elsewhere, because it writes again while the
    // window is open.
    FixtureStore store(folder_.path());
    store.documents(1, 450);
    openWindow();
    JournalModel& model = window_->journalPage().model();
    // Opening loads one page only; the loop below fetches the rest as a view does when it scrolls.
    EXPECT_EQ(model.rowCount(), static_cast<int>(JournalModel::kPageSize));
    while (model.canFetchMore({})) {
        model.fetchMore({});
    }
    ASSERT_EQ(model.rowCount(), 450);
    for (int row = 0; row < model.rowCount(); ++row) {
        ASSERT_EQ(model.document(row)->coo, row + 1);  // no document split or repeated at a page's edge
    }
    store.documents(451, 2);
    // Nothing tells the panel about the new rows, so the test waits until it has found them. The
    // assertion also keeps the next line from reading a row that is not there.
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 452; }));
    EXPECT_EQ(model.document(451)->kind, IssuedKind::Receipt);
}

// Pages of the list are loaded as it scrolls, yet the newest document is one key away, and any
// document one typed COO away, on a journal many pages long.
TEST_F(PanelTest, EndReachesTheNewestDocumentAndATypedCooItsDocument) {
    constexpr int kDocuments = 3000;
    FixtureStore store(folder_.path());
    store.documents(1, kDocuments);
    openWindow();
    auto* list = find<QListView>("journalList");
    ASSERT_NE(list, nullptr);
    list->setFocus();
    // "COO " and six digits make ten characters, which leaves out the date, kind and total.
    const auto chosenCoo = [&] { return list->currentIndex().data().toString().left(10); };

    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        // Back to the first loaded row, so the second key combination has to make the jump itself
        // and cannot pass on the first one's result.
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_End, modifiers);
        EXPECT_EQ(chosenCoo(), QStringLiteral("COO 003000"));
        EXPECT_EQ(find<QPlainTextEdit>("journalText")->toPlainText(),
                  QString::fromStdString(header(kDocuments, "CUPOM FISCAL") + "item 3000\n"));
    }
    // Up from the newest page, the rows above come in one after the other, none split or repeated.
    JournalModel& model = window_->journalPage().model();
    while (model.canFetchEarlier()) {
        // A fetch that brought no rows would leave this loop running for ever, so it fails the
        // test instead.
        ASSERT_GT(model.fetchEarlier(), 0);
    }
    ASSERT_EQ(model.rowCount(), kDocuments);
    for (int row = 0; row < model.rowCount(); ++row) {
        ASSERT_EQ(model.document(row)->coo, row + 1);
        ASSERT_EQ(model.document(row)->kind, IssuedKind::Receipt);
    }
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(chosenCoo(), QStringLiteral("COO 000001"));

    // The newest keeps following: a new document after a jump to the end appears below it.
    QTest::keyClick(list, Qt::Key_End);
    store.documents(kDocuments + 1, 1);
    // Looks at the last row, not at a total, because after a jump to the end the model need not
    // hold the whole journal. The row count is checked first so that an empty model is not read.
    ASSERT_TRUE(waitFor(
        [&] { return model.rowCount() > 0 && model.document(model.rowCount() - 1)->coo == kDocuments + 1; }));

    auto* goTo = find<QLineEdit>("journalGoToCoo");
    ASSERT_NE(goTo, nullptr);
    // One from the middle, one near the start and the newest, added just above, so the jumps go
    // both backwards and forwards. The expected text pads to six digits: 2 becomes 000002.
    for (const int coo : {1777, 2, 3001}) {
        goTo->clear();
        QTest::keyClicks(goTo, QString::number(coo));
        QTest::keyClick(goTo, Qt::Key_Return);
        EXPECT_EQ(chosenCoo(), QStringLiteral("COO %1").arg(coo, 6, 10, QChar(u'0')));
    }
    goTo->clear();
    // Past the last COO, 3001. The page answers with a message and the selection stays on the
    // document found before.
    QTest::keyClicks(goTo, QStringLiteral("5000"));
    QTest::keyClick(goTo, Qt::Key_Return);
    EXPECT_EQ(find<QLabel>("journalGoToResult")->text(),
              QStringLiteral("O COO 005000 não está na fita-detalhe."));
    EXPECT_EQ(chosenCoo(), QStringLiteral("COO 003001"));
}

TEST_F(PanelTest, ExportsTheChosenDocumentAndItsDay) {
    FixtureStore(folder_.path()).documents(1, 3);
    openWindow();
    QTemporaryDir out;
    JournalPage& page = window_->journalPage();
    QString asked;
    QString saved;
    // Stands in for the file dialog: it notes the suggested path and sends the file to the
    // temporary folder under the same name. It refers to this test's local variables, so no export
    // may run after the test body ends.
    page.chooseFile = [&](QWidget*, const QString& suggested, JournalPage::Format) {
        asked = suggested;
        saved = out.filePath(QFileInfo(suggested).fileName());
        return saved;
    };
    auto* list = find<QListView>("journalList");
    list->setCurrentIndex(list->model()->index(1, 0));
    // The documents' day as their rows date them.
    const QDate day(2025, 12, 16);
    const auto folder = [](QStandardPaths::StandardLocation where) { return saveFolder(where) + u'/'; };

    // Named for what it holds, offered in the pictures folder (PNG) or the documents folder (PDF).
    find<QPushButton>("exportDocumentPng")->click();
    EXPECT_EQ(asked, folder(QStandardPaths::PicturesLocation) + QStringLiteral("Cupom fiscal COO 000002 - ") +
                         day.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".png"));
    // The click runs the export before it returns, so the file can be read at once.
    const QImage document(saved);
    roll::Strip documentLines;
    documentLines.addDocument(QString::fromStdString(header(2, "CUPOM FISCAL") + "item 2\n"));
    EXPECT_EQ(document.size(), roll::picture(documentLines).size());
    // The title writes the date with slashes, the file name with hyphens, since a slash would
    // split the name into folders.
    EXPECT_EQ(document.text(QStringLiteral("Title")),
              QStringLiteral("Cupom fiscal COO 000002, ") + day.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(find<QLabel>("exportResult")->text(), QStringLiteral("Exportado para ") + saved);

    find<QPushButton>("exportDayPng")->click();
    EXPECT_EQ(asked, folder(QStandardPaths::PicturesLocation) + QStringLiteral("Dia ") +
                         day.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".png"));
    EXPECT_EQ(QImage(saved).text(QStringLiteral("Title")),
              QStringLiteral("Dia ") + day.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(QImage(saved).size(), roll::picture(page.dayLines()).size());
    // Each document has five lines: rule, date and COO, title, rule and item. The day therefore
    // has fifteen lines and three cuts.
    EXPECT_EQ(page.dayLines().lines.size(), 3 * documentLines.lines.size());
    EXPECT_EQ(page.dayLines().documentEnds.size(), 3);

    find<QPushButton>("exportDayPdf")->click();
    EXPECT_EQ(asked, folder(QStandardPaths::DocumentsLocation) + QStringLiteral("Dia ") +
                         day.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".pdf"));
    QFile pdf(saved);
    // Only the signature is checked here; the drawing of the strip is compared through the PNGs
    // above.
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}
