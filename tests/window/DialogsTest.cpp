// The real modal boxes, opened and closed the way a user would.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <algorithm>

#include "QtTranslations.h"
#include "RecordingFormTest.h"
#include "app/LoadedLibrary.h"

namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
};

// Closes the next modal box as soon as it opens and reports what it showed.
SeenBox closeNextBox(const std::function<void()>& open) {
    SeenBox seen;
    // The timer is armed before open(), because a modal box blocks its caller; the box's own event
    // loop then fires it, and the click on OK lets open() return.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen = {box->windowTitle(), box->text(), box->icon(), box->isModal()};
        box->button(QMessageBox::Ok)->click();
    });
    open();
    return seen;
}

class RealDialogsTest : public RecordingFormTest {
  protected:
    void SetUp() override {
        RecordingFormTest::SetUp();
        // The base fixture has just installed the recorder; clearing it brings back the real
        // boxes, so this must follow the base SetUp().
        setDialogPresenter(nullptr);
        form->show();
    }
};

TEST_F(RealDialogsTest, ShowMessageOpensAModalBoxUnderTheApplicationTitle) {
    const SeenBox seen = closeNextBox([] { ShowMessage(QStringLiteral("Subtotal: 12,34")); });
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.text, "Subtotal: 12,34");
    EXPECT_EQ(seen.title, QApplication::applicationDisplayName());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

// The text holds markup and a NUL before CD: the tag must stay in the text as typed, and
// everything from the NUL on is dropped.
TEST_F(RealDialogsTest, TextIsShownUpToItsFirstNulAndNeverAsMarkup) {
    const QString text = QStringLiteral("Dados: <b>AB") + QChar(u'\0') + QStringLiteral("CD");
    const SeenBox seen = closeNextBox([&text] { ShowMessage(text); });
    EXPECT_EQ(seen.text, "Dados: <b>AB");
}

// The first two status characters, 0A, are no decimal number, so the refresh fails and the error
// leaves the click. T7 reads SUCESSO all the same, as the command itself succeeded.
TEST_F(RealDialogsTest, ErrorEscapingAClickShowsTheErrorBox) {
    recording::script().statusText = "0A000000000000000000";
    const SeenBox seen = closeNextBox([this] { click("ZAVROSerialAbrirPorta1"); });
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, "''0A'' is not a valid integer value.");
    EXPECT_EQ(seen.title, QApplication::applicationDisplayName());
    EXPECT_EQ(row(7), "SUCESSO");
}

// Looks at the next modal box once it has laid itself out, then closes it.
void inspectNextBox(const std::function<void(QMessageBox&)>& look) {
    // look is copied because this function returns before the timer fires; whatever the callback
    // refers to must live until the box has closed.
    QTimer::singleShot(0, [look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        look(*box);
        box->button(QMessageBox::Ok)->click();
    });
}

TEST_F(RealDialogsTest, ALibraryLackingAlmostEverythingGetsABoxThatFitsTheScreen) {
    LoadedLibrary library{QStringLiteral("/opt/outra/biblioteca/libInterfaceZavro.so"), {}};
    for (int i = 0; i < 147; ++i) {
        library.missingFunctions << QStringLiteral("ZAVRO_Funcao_Numero_%1").arg(i);
    }
    QRect box;
    QRect screen;
    QString details;
    int textLines = 0;
    inspectNextBox([&](QMessageBox& shown) {
        box = shown.frameGeometry();
        screen = shown.screen()->availableGeometry();
        details = shown.findChild<QTextEdit*>()->toPlainText();
        // qt_msgbox_label is the name Qt gives the box's own text label. Its height over the line
        // spacing counts whole lines: 45 pixels at 15 a line make 3.
        const auto* text = shown.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        textLines = text->height() / text->fontMetrics().lineSpacing();
    });
    ShowErrorBox(missingFunctionsSummary(library), missingFunctionsList(library));
    EXPECT_LE(box.width(), screen.width());
    EXPECT_LE(box.height(), screen.height());
    EXPECT_GT(textLines, 1) << "the text is wrapped";
    // The split list must match in order and length, so a trailing line break, which would add an
    // empty entry, fails too.
    EXPECT_EQ(details.split(u'\n'), library.missingFunctions) << "every name, one a line";
}

TEST_F(RealDialogsTest, AShortTextStillLeavesTheTitleBarRoomForTheTitle) {
    // The display name belongs to the whole process, so it is cleared again once the box has
    // closed and its widths are taken.
    QApplication::setApplicationDisplayName(QStringLiteral("Exemplo de utilização"));
    int width = 0;
    int title = 0;
    inspectNextBox([&](QMessageBox& shown) {
        width = shown.width();
        QFont bold = shown.font();
        bold.setBold(true);
        title = QFontMetrics(bold).horizontalAdvance(shown.windowTitle());
    });
    ShowMessage(QStringLiteral("OK"));
    QApplication::setApplicationDisplayName(QString());
    // A title bar draws an icon and up to three buttons beside the title.
    EXPECT_GE(width, title + 140);
}

// The lines a word-wrapped plain label draws, with its non-breaking marks read as plain blanks.
QStringList drawnLines(const QLabel& label) {
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    // A QTextLayout lays out a single paragraph, so each piece between line breaks gets its own.
    for (const QString& paragraph : label.text().split(u'\n')) {
        QTextLayout layout(paragraph, label.font());
        layout.setTextOption(option);
        layout.beginLayout();
        // createLine() gives an invalid line once the paragraph is used up. The width has to be
        // set before textLength() is read, since it decides where the line breaks.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            QString text = paragraph.mid(line.textStart(), line.textLength());
            // U+2060 has no width and is removed, while a non-breaking blank becomes a plain one,
            // so DATA:16/12/2025 14:03:07 can be searched for as it is written in the cases.
            lines << text.remove(QChar(0x2060)).replace(QChar(QChar::Nbsp), u' ');
        }
        layout.endLayout();
    }
    return lines;
}

// What one box showed and copied. It hides the recorder's struct of the same name inside this
// namespace. The lines come from the label and the text from the box, so the two can differ by the
// non-breaking marks.
struct ShownBox {
    QString text;
    QString copied;
    QStringList lines;
    bool labelFitsItsText = false;
};

ShownBox showAndRead(const QString& text) {
    ShownBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen.text = box->text();
        if (auto* copy = box->findChild<QAction*>(QStringLiteral("copyMessage")); copy != nullptr) {
            // Emptied first, so that an earlier copy cannot pass for this one.
            QGuiApplication::clipboard()->clear();
            copy->trigger();
            seen.copied = QGuiApplication::clipboard()->text();
        }
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("MessageText")); label != nullptr) {
            seen.lines = drawnLines(*label);
            // heightForWidth() is the height the wrapped text needs at this width; a taller label
            // would leave blank room under it.
            seen.labelFitsItsText = label->height() <= label->heightForWidth(label->width());
        }
        box->button(QMessageBox::Ok)->click();
    });
    ShowMessage(text);
    return seen;
}

// The pairs are pieces of the text that must each appear whole on one drawn line.
struct PairCase {
    const char* name;
    QString text;
    QStringList pairs;
};

// The first pair of each case takes in the leading word, and the DATA pairs hold a blank where a
// wrap could otherwise fall. The second case ends in a line break, which must not draw a blank
// last line.
const PairCase kPairCases[] = {
    {"counters",
     QStringLiteral(
         "Contadores: COO:000012 CCF:000004 GNF:000003 GRG:000000 CDC:000000 CRZ:000001 CRO:000001"),
     {QStringLiteral("Contadores: COO:000012"), QStringLiteral("CDC:000000"), QStringLiteral("CRO:000001")}},
    {"fiscal memory lines",
     QStringLiteral("Dados: CRZ:0001 COO:000002 DATA:16/12/2025 14:03:07 VB:00000000000700 "
                    "CANC:00000000000000 DESC:00000000000000 ACRE:00000000000000 VL:00000000000700 "
                    "GT:000000000000000700\r\nCRZ:0002 COO:000009 DATA:17/12/2025 18:30:00 "
                    "VB:00000000001050 CANC:00000000000000 DESC:00000000000000 ACRE:00000000000000 "
                    "VL:00000000001050 GT:000000000000001750\r\n"),
     {QStringLiteral("Dados: CRZ:0001"), QStringLiteral("DATA:16/12/2025 14:03:07"),
      QStringLiteral("VB:00000000000700"), QStringLiteral("GT:000000000000000700"),
      QStringLiteral("DATA:17/12/2025 18:30:00"), QStringLiteral("GT:000000000000001750")}},
};

TEST_F(RealDialogsTest, ReturnedPairsAreNeverSplitAndTheTextStaysTheLibrarys) {
    for (const PairCase& c : kPairCases) {
        SCOPED_TRACE(c.name);
        const ShownBox seen = showAndRead(c.text);
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.copied, c.text);
        ASSERT_GT(seen.lines.size(), 1) << "the case should need wrapping";
        for (const QString& pair : c.pairs) {
            EXPECT_TRUE(std::any_of(seen.lines.begin(), seen.lines.end(),
                                    [&pair](const QString& line) { return line.contains(pair); }))
                << pair.toStdString() << " split in: " << seen.lines.join(u'|').toStdString();
        }
        EXPECT_FALSE(seen.lines.back().trimmed().isEmpty()) << "blank line below the text";
        EXPECT_TRUE(seen.labelFitsItsText);
    }
}

// With Qt's Brazilian Portuguese texts installed, a Yes/No box answers in Portuguese.
TEST(QtTranslationsTest, BrazilianPortugueseTurnsQtsOwnButtonsPortuguese) {
    QTranslator* translator = installQtTranslations(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_NE(translator, nullptr) << "no qtbase_pt_BR.qm under "
                                   << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    box.show();  // the buttons take their texts from the theme as the box is shown
    QString yes = box.button(QMessageBox::Yes)->text();
    QString no = box.button(QMessageBox::No)->text();
    // The texts were copied out above, so the translator can go before the checks and does not
    // reach later tests.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    // The ampersand marks the shortcut letter and is no part of the word.
    EXPECT_EQ(yes.remove(u'&'), QStringLiteral("Sim"));
    EXPECT_EQ(no.remove(u'&'), QStringLiteral("Não"));
}

TEST(QtTranslationsTest, ALanguageQtDoesNotSpeakLeavesItInEnglish) {
    EXPECT_EQ(installQtTranslations(QLocale(QLocale::Zulu)), nullptr);
}

}  // namespace
