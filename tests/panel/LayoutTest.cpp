// The panel beside the program on a 1280×1024 screen: at 590 by 1024 the switches are in view, and
// at any size the journal shows a document's 48 columns and each document's kind in full.
#include <QAbstractButton>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

#include "InterfaceFixture.h"
#include "JournalPage.h"
#include "PanelFixture.h"
#include "RollStyle.h"
#include "UnitDeclaracoesZavro.h"

namespace {

// Object names, which find looks up, so a name changed in the window has to change here too.
const char* const kSwitches[]{"paperOk", "paperLow",   "paperOut",   "coverOpen",   "drawerOpen",
                              "offline", "linkBroken", "printError", "factoryReset"};

// A day with a receipt (48-column lines) and documents of three kinds.
void printADay() {
    // A failed ASSERT returns from this helper only; the calling test goes on with whatever was
    // printed so far.
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(
        ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta", 1), 0);
    Buffer subtotal(20);
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(subtotal.data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"500", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    // The third document: with the day's opening and the receipt it makes the three journal rows
    // the layout test expects, in that order.
    ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0);
}

}  // namespace

TEST_F(PanelTest, NarrowWindowShowsTheSwitchesWithoutScrolling) {
    openWindow();
    EXPECT_LE(window_->minimumSizeHint().width(), 590);
    EXPECT_LE(window_->minimumSizeHint().height(), 1024);
    window_->resize(590, 1024);
    // Lets the event loop handle the pending resize and layout, so the geometry read below is the
    // new one.
    QTest::qWait(0);
    // Qt does not shrink a window below its minimum size, so without this check the rest could
    // pass at a larger size than the one asked for.
    ASSERT_EQ(window_->size(), QSize(590, 1024));
    EXPECT_EQ(find<QSplitter>("panelSplit")->orientation(), Qt::Vertical);
    for (const char* name : kSwitches) {
        auto* button = find<QAbstractButton>(name);
        ASSERT_NE(button, nullptr);
        // Not cut by the scroll area or the window: all of it is on screen.
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << name;
    }
}

struct WindowSize {
    int width;
    int height;
};

class JournalLayoutTest : public PanelTest, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(JournalLayoutTest, ShowsFortyEightColumnsAndWholeKinds) {
    printADay();
    openWindow();
    window_->resize(GetParam().width, GetParam().height);
    // The journal has to be the current tab: a hidden page has no up-to-date layout to measure.
    find<QTabWidget>("panelTabs")->setCurrentWidget(&window_->journalPage());
    QTest::qWait(0);
    ASSERT_EQ(window_->size(), QSize(GetParam().width, GetParam().height));

    auto* list = find<QListView>("journalList");
    // Stops here on a wrong count, since the loop indexes kinds by row.
    ASSERT_EQ(list->model()->rowCount(), 3);
    const QStringList kinds{QStringLiteral("Abertura do dia"), QStringLiteral("Cupom fiscal"),
                            QStringLiteral("Leitura X")};
    for (int row = 0; row < 3; ++row) {
        const QString text = list->model()->index(row, 0).data().toString();
        EXPECT_TRUE(text.contains(kinds[row])) << qPrintable(text);
        // The row's left edge plus its text's width in the list's font must not pass the
        // viewport's right edge, or the kind would be cut.
        EXPECT_LE(list->visualRect(list->model()->index(row, 0)).left() +
                      list->fontMetrics().horizontalAdvance(text),
                  list->viewport()->width())
            << qPrintable(text);
    }

    // The day's opening carries no COO, so the first receipt has number 1.
    ASSERT_TRUE(window_->journalPage().chooseCoo(1));  // the receipt, rules and amounts 48 wide
    auto* text = find<QPlainTextEdit>("journalText");
    QTest::qWait(0);
    // Proves that a full 48-column line is in the text; with shorter lines the scroll bar check
    // below would pass without showing anything.
    ASSERT_TRUE(text->toPlainText().contains(QString(48, u'=')));
    // A maximum of 0 means there is nothing to scroll to sideways.
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
    // The paper's width less its left and right margins is what remains for the text.
    EXPECT_GE(text->viewport()->width(), roll::paperWidth(text->font()) - 2 * roll::kPaperMargin);
}

INSTANTIATE_TEST_SUITE_P(Sizes, JournalLayoutTest,
                         ::testing::Values(WindowSize{590, 1024}, WindowSize{960, 720},
                                           WindowSize{1280, 1024}),
                         [](const auto& info) {
                             // Names each case by its size, such as 590x1024, so a failure tells
                             // which one broke.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
