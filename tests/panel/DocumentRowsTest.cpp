// The journal's list and the roll take documents from the ledger's rows: a report that prints the
// footer's last line and a rule is one document with one cut line, each day's opening is its own
// entry, dated by its day, and a day's export holds that day's documents only.
#include <QListView>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include "DeviceInstance.h"
#include "InterfaceFixture.h"
#include "JournalPage.h"
#include "PanelFixture.h"
#include "RollPicture.h"
#include "TwoDaysOfDocuments.h"
#include "runtime/device/Device.h"
#include "store/JournalReader.h"

namespace {

// The printer's clock at the tests' own time, so the two days fall on known dates.
class DocumentRowsTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        testClockTime() = testClockStart();
        zavro::emu::exports::useClock([] { return testClockTime(); });
    }
    void TearDown() override {
        PanelTest::TearDown();
        zavro::emu::exports::useClock(zavro::emu::systemClock());
    }

    QStringList listed() {
        QStringList rows;
        auto* list = find<QListView>("journalList");
        for (int row = 0; list != nullptr && row < list->model()->rowCount(); ++row) {
            rows.append(list->model()->index(row, 0).data().toString());
        }
        return rows;
    }
};

const QString kNoCoo(6, QChar(u'\u2007'));

TEST_F(DocumentRowsTest, ListShowsEachDocumentOnceWithKindCooDateAndTotal) {
    printTwoDays();
    openWindow();
    EXPECT_EQ(listed(), QStringList({
                            QStringLiteral("COO %1  16/12/2025  Abertura do dia").arg(kNoCoo),
                            QStringLiteral("COO 000001  16/12/2025  Cupom fiscal  R$ 3,50"),
                            QStringLiteral("COO 000002  16/12/2025  Leitura X"),
                            QStringLiteral("COO 000003  16/12/2025  Relatório gerencial"),
                            QStringLiteral("COO 000004  16/12/2025  Redução Z"),
                            QStringLiteral("COO %1  17/12/2025  Abertura do dia").arg(kNoCoo),
                            QStringLiteral("COO 000005  17/12/2025  Leitura X"),
                        }));
    // The report, found by its COO, shows all it printed: its own footer-like line and rule too.
    ASSERT_TRUE(window_->journalPage().chooseCoo(3));
    const QString report = find<QPlainTextEdit>("journalText")->toPlainText();
    EXPECT_TRUE(report.contains(QString::fromStdString(kFakeFooter) + u'\n' + QString(48, u'=') +
                                QStringLiteral("\ndepois da regra")))
        << qPrintable(report);
    EXPECT_EQ(report.count(QString::fromStdString(kFakeFooter) + u'\n' + QString(48, u'=') + u'\n'), 2);

    // The second day's export: its opening and its X reading, each ended by a cut.
    ASSERT_TRUE(window_->journalPage().chooseNewest());
    const roll::Strip day = window_->journalPage().dayLines();
    EXPECT_EQ(day.documentEnds.size(), 2);
    EXPECT_TRUE(day.lines[1].startsWith(u"ABERTURA DO DIA")) << qPrintable(day.lines.join(u'\n'));
    EXPECT_EQ(day.documentEnds.last(), day.lines.size() - 1);
}

// A cancelled receipt says so: cancelled while open, or by which document after its close; the
// cancellation names the receipt it cancels.
TEST_F(DocumentRowsTest, CancelledReceiptsSayHowAndByWhichDocument) {
    const auto sellOne = [] {
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(
            ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta", 1),
            0);
    };
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    sellOne();
    ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
    sellOne();
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"500", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
    sellOne();  // one that stands, printed after the cancellation
    openWindow();
    EXPECT_EQ(listed(),
              QStringList({
                  QStringLiteral("COO %1  16/12/2025  Abertura do dia").arg(kNoCoo),
                  QStringLiteral("COO 000001  16/12/2025  Cupom fiscal  cancelado antes de fechar"),
                  QStringLiteral("COO 000002  16/12/2025  Cupom fiscal  R$ 3,50  cancelado pelo COO 000003"),
                  QStringLiteral("COO 000003  16/12/2025  Cancelamento de cupom do COO 000002"),
                  QStringLiteral("COO 000004  16/12/2025  Cupom fiscal"),
              }));
}

TEST_F(DocumentRowsTest, RollCutsOnlyWhereDocumentsEnd) {
    printTwoDays();
    openWindow();
    const QTextDocument* roll = find<QPlainTextEdit>("rollText")->document();
    QList<int> cuts;
    for (QTextBlock block = roll->begin(); block.isValid(); block = block.next()) {
        if (block.userState() == 1) {
            cuts.append(block.blockNumber());
        }
    }
    // Under each document's last line, counted from the journal's own texts.
    std::string error;
    const auto journal = zavro::emu::JournalReader::open(folder_.path() / zavro::emu::kStoreFileName, error);
    ASSERT_TRUE(journal) << error;
    QList<int> ends;
    int lines = 0;
    for (const auto& printed : journal->printed()) {
        lines += static_cast<int>(roll::linesOf(QString::fromStdString(printed.text)).size());
        ends.append(lines - 1);
    }
    ASSERT_EQ(ends.size(), 7);
    EXPECT_EQ(cuts, ends);
    // None under the footer's line and the rule the report printed among its own lines.
    QTextBlock fakeFooter = roll->begin();
    while (fakeFooter.isValid() && fakeFooter.next().next().text() != QStringLiteral("depois da regra")) {
        fakeFooter = fakeFooter.next();
    }
    ASSERT_TRUE(fakeFooter.isValid());
    EXPECT_EQ(fakeFooter.text(), QString::fromStdString(kFakeFooter));
    EXPECT_EQ(fakeFooter.next().text(), QString(48, u'='));
    EXPECT_FALSE(cuts.contains(fakeFooter.blockNumber()) || cuts.contains(fakeFooter.next().blockNumber()));
}

}  // namespace
