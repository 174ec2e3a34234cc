// The panel next to a printer the library drives: the roll follows what is printed, and the
// hardware played from the panel is what the library then reports.
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include "InterfaceFixture.h"
#include "JournalPage.h"
#include "PanelFixture.h"
#include "RollView.h"
#include "StatusPage.h"
#include "UnitDeclaracoesZavro.h"

namespace {

QString tapeOf(const TempFolder& folder) {
    QFile tape(QString::fromStdString((folder.path() / "tape.txt").string()));
    return tape.open(QIODevice::ReadOnly) ? QString::fromUtf8(tape.readAll()) : QString();
}

void sellSampleItem() {
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(
        ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta", 1), 0);
}

}  // namespace

TEST_F(PanelTest, RollShowsWhatTheLibraryPrintsAndReadersReachIt) {
    openWindow();
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    sellSampleItem();
    ASSERT_TRUE(waitFor([&] { return rollText().contains(QStringLiteral("Produto XYZ")); }))
        << qPrintable(rollText());
    // The roll is the tape, line for line, and nothing is read twice.
    EXPECT_EQ(rollText() + u'\n', tapeOf(folder_));

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(find<QPlainTextEdit>("rollText"));
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(reader->textInterface(), nullptr);
    EXPECT_TRUE(
        reader->textInterface()->text(0, reader->textInterface()->characterCount()).contains(u"Produto XYZ"));
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Bobina de papel"));

    EXPECT_EQ(find<QLabel>("counterCOO")->text(), QStringLiteral("000001"));
    // The row's caption names the document once; the value says which one.
    auto* document = find<QLabel>("openDocument");
    auto* documentRow = qobject_cast<QLabel*>(
        qobject_cast<QFormLayout*>(document->parentWidget()->layout())->labelForField(document));
    ASSERT_NE(documentRow, nullptr);
    EXPECT_EQ(documentRow->text(), QStringLiteral("Documento aberto:"));
    EXPECT_TRUE(document->text().startsWith(u"Cupom fiscal (fase: vendendo, 1 itens"))
        << qPrintable(document->text());
    EXPECT_TRUE(find<QLabel>("portHolder")->text().endsWith(QStringLiteral("(processo %1)").arg(::getpid())));

    // Open, the receipt has no cut line yet: only the day's opening, a document of its own, has one.
    const QTextDocument* text = find<QPlainTextEdit>("rollText")->document();
    const auto cutLines = [text] {
        QList<int> ends;
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
            if (block.userState() == 1) {
                ends.append(block.blockNumber());
            }
        }
        return ends;
    };
    ASSERT_EQ(cutLines().size(), 1);
    const int openingEnd = cutLines().first();
    EXPECT_TRUE(text->findBlockByNumber(openingEnd).text().isEmpty());             // its spacing is its own
    EXPECT_EQ(text->findBlockByNumber(openingEnd + 1).text(), QString(48, u'='));  // the receipt's first line

    // Closed, the receipt gets its cut line, under its last line.
    Buffer subtotal(20);
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(subtotal.data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"500", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    ASSERT_TRUE(waitFor([&] { return cutLines().size() == 2; })) << qPrintable(rollText());
    EXPECT_EQ(rollText() + u'\n', tapeOf(folder_));
    EXPECT_EQ(cutLines(), QList<int>({openingEnd, text->blockCount() - 1}));
}

TEST_F(PanelTest, OpenedLaterTheRollShowsWhatWasAlreadyPrinted) {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    sellSampleItem();
    openWindow();
    EXPECT_EQ(rollText() + u'\n', tapeOf(folder_));
    EXPECT_EQ(find<QLabel>("counterCOO")->text(), QStringLiteral("000001"));
    // The day's opening is a document of its own, without a COO.
    JournalModel& journal = window_->journalPage().model();
    ASSERT_EQ(journal.rowCount(), 2);
    EXPECT_EQ(journal.document(0)->kind, zavro::emu::IssuedKind::DayOpening);
    EXPECT_EQ(journal.document(1)->coo, 1);
    EXPECT_EQ(journal.document(1)->kind, zavro::emu::IssuedKind::Receipt);
}

struct ToggleCase {
    const char* button;
    unsigned printerBit;  // in the printer word of the status the library reports
};

class ToggleTest : public PanelTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, LibraryReportsTheToggledFlag) {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    openWindow();
    auto* button = find<QAbstractButton>(GetParam().button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(readStatus().printer & (1U << GetParam().printerBit), 0U);
    button->click();
    EXPECT_NE(readStatus().printer & (1U << GetParam().printerBit), 0U);
    if (!button->autoExclusive()) {  // a check box: a second click takes the flag back
        button->click();
        EXPECT_EQ(readStatus().printer & (1U << GetParam().printerBit), 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(Hardware, ToggleTest,
                         ::testing::Values(ToggleCase{"offline", 15}, ToggleCase{"printError", 14},
                                           ToggleCase{"coverOpen", 13}, ToggleCase{"drawerOpen", 12},
                                           ToggleCase{"paperOut", 3}, ToggleCase{"paperLow", 2}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(PanelTest, PaperOutFromThePanelStopsTheNextSale) {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    openWindow();
    find<QAbstractButton>("paperOut")->click();
    EXPECT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Banana", u"1", 0, u"un", u"100", 2, u"Ta", 1), 1);
    EXPECT_EQ(readStatus().execution, 0x0304U);
    ASSERT_TRUE(
        waitFor([&] { return find<QLabel>("lightPaperOut")->text() == QStringLiteral("Sem papel"); }));
    // The library's last answer reaches the panel, code and text, though it lives in another process.
    ASSERT_TRUE(waitFor([&] { return find<QLabel>("lastExecution")->text().startsWith(u"0304 — "); }))
        << qPrintable(find<QLabel>("lastExecution")->text());
    find<QAbstractButton>("paperOk")->click();
    EXPECT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Banana", u"1", 0, u"un", u"100", 2, u"Ta", 1), 0);
}

struct PaperCase {
    const char* button;
    const char16_t* paperLight;  // lightPaperOut's text
    const char16_t* levelLight;  // lightPaperLow's text
    bool levelGreen;
};

const PaperCase kPaperCases[] = {
    {"paperOk", u"Papel presente", u"Papel suficiente", true},
    {"paperLow", u"Papel presente", u"Pouco papel", false},
    // With no paper, the level light does not call what is left enough.
    {"paperOut", u"Sem papel", u"Pouco papel", false},
};

TEST_F(PanelTest, ThePaperLightsAgreeWithEachOther) {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    openWindow();
    for (const PaperCase& c : kPaperCases) {
        SCOPED_TRACE(c.button);
        find<QAbstractButton>(c.button)->click();
        EXPECT_EQ(find<QLabel>("lightPaperOut")->text(), QString::fromUtf16(c.paperLight));
        EXPECT_EQ(find<QLabel>("lightPaperLow")->text(), QString::fromUtf16(c.levelLight));
        EXPECT_EQ(find<QLabel>("lightPaperLowDot")->styleSheet().contains(u"#2e9e44"), c.levelGreen)
            << qPrintable(find<QLabel>("lightPaperLowDot")->styleSheet());
    }
}

TEST_F(PanelTest, LinkBrokenMakesTheStatusQueryFail) {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    openWindow();
    find<QAbstractButton>("linkBroken")->click();
    EXPECT_EQ(readStatus().queryResult, 1);
    find<QAbstractButton>("linkBroken")->click();
    EXPECT_EQ(readStatus().queryResult, 0);
}

TEST_F(PanelTest, FactoryResetIsRefusedWhileAProgramHoldsThePort) {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    sellSampleItem();
    openWindow();
    int asked = 0;
    window_->statusPage().confirmReset = [&](QWidget*) { return ++asked > 1; };  // "no" first, then "yes"
    auto* reset = find<QAbstractButton>("factoryReset");

    reset->click();  // declined
    EXPECT_EQ(find<QLabel>("counterCOO")->text(), QStringLiteral("000001"));
    reset->click();  // confirmed, but the port is held
    EXPECT_TRUE(find<QLabel>("actionResult")->text().startsWith(u"Recusado"));
    EXPECT_EQ(find<QLabel>("counterCOO")->text(), QStringLiteral("000001"));
    EXPECT_FALSE(tapeOf(folder_).isEmpty());

    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    // The refusal goes once its reason does, so it never says the port is held when it is free.
    EXPECT_TRUE(waitFor([&] { return find<QLabel>("actionResult")->text().isEmpty(); }));
    reset->click();  // the port is free, but the program's receipt is still open
    EXPECT_TRUE(find<QLabel>("actionResult")->text().startsWith(u"Recusado: há um documento aberto"));
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Cancelar_Cupom(), 0);
    EXPECT_TRUE(waitFor([&] { return find<QLabel>("actionResult")->text().isEmpty(); }));
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    reset->click();
    EXPECT_EQ(find<QLabel>("actionResult")->text(),
              QStringLiteral("Impressora de volta ao estado de fábrica."));
    EXPECT_EQ(find<QLabel>("counterCOO")->text(), QStringLiteral("000000"));
    EXPECT_EQ(find<QLabel>("fiscalDay")->text(), QStringLiteral("Fechado"));
    EXPECT_TRUE(tapeOf(folder_).isEmpty());
    ASSERT_TRUE(waitFor([&] { return rollText().isEmpty(); }));
}

TEST_F(PanelTest, AnEmptyFolderIsLeftUntouchedUntilAToggle) {
    openWindow();
    EXPECT_EQ(find<QLabel>("fiscalDay")->text(), QStringLiteral("Impressora ainda não iniciada nesta pasta"));
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
    find<QAbstractButton>("coverOpen")->click();
    EXPECT_EQ(find<QLabel>("lightCover")->text(), QStringLiteral("Tampa aberta"));
}

TEST_F(PanelTest, RollFollowsAtTheBottomAndStaysWhereTheUserScrolled) {
    openWindow();
    auto* roll = find<RollView>("rollText");
    ASSERT_NE(roll, nullptr);
    QStringList lines;
    for (int i = 0; i < 300; ++i) {
        lines.append(QStringLiteral("linha %1").arg(i));
    }
    roll->appendLines(lines);
    QScrollBar* bar = roll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());  // the newest line in view
    roll->appendLines({QStringLiteral("mais uma")});
    EXPECT_EQ(bar->value(), bar->maximum());

    bar->setValue(10);  // the user scrolled up to read
    roll->appendLines({QStringLiteral("outra")});
    EXPECT_EQ(bar->value(), 10);
    EXPECT_TRUE(roll->toPlainText().endsWith(u"mais uma\noutra"));
}
