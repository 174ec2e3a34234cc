/*
 * Checks the form's look and behaviour on the real widgets: frame and size, the seven captioned
 * result rows, the pictures, and how a user moves through a row. The layout expectations sit in
 * kRows. The row tests write through setRow() and look at the edits, whose index is the row number
 * less one, so ResultRow::Fiscal is Edits[4], or T5. Tests that click or type show the form first.
 */
#include <QLineEdit>
#include <QTest>

#include "RecordingFormTest.h"

namespace {

using WindowTest = RecordingFormTest;

TEST_F(WindowTest, IsTitledPlacedAtTheOriginAndCannotBeResized) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Exemplo de utilização DLL HL Zavro"));
    EXPECT_EQ(form->objectName(), "Form1");
    form->show();
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_EQ(form->clientArea()->size(), QSize(690, 340));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    // The menu bar sits above the 340-pixel client area and adds to the height.
    EXPECT_EQ(form->size().height(), 340 + form->menuBar()->height());
}

TEST_F(WindowTest, OffersMinimiseButNotMaximise) {
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

TEST_F(WindowTest, StartsWithEmptyRowsAndNoLibraryCall) {
    form->show();
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(row(n), "") << "T" << n;
    EXPECT_TRUE(recording::calls().empty());
}

// One result row: its label, caption and edit, with the edit's place relative to its parent and
// the name given to assistive tools.
struct RowLayout {
    const char* label;
    const char16_t* caption;
    const char* edit;
    QRect editGeometry;
    const char16_t* accessibleName;
};

// Rows stand 24 pixels apart, from 5 down to 149. T2 starts a pixel further left and is a pixel
// wider, so its right end still lines up: 129 + 536 = 130 + 535 = 665. The accessible name is the
// caption without its colon and trailing blank.
const RowLayout kRows[] = {
    {"Label1", u"Comando:", "T1", {130, 5, 535, 21}, u"Comando"},
    {"Label2", u"Estado dos parâmetros:", "T2", {129, 29, 536, 21}, u"Estado dos parâmetros"},
    {"Label3", u"Estado da comunicação:", "T3", {130, 53, 535, 21}, u"Estado da comunicação"},
    {"Label4", u"Estado da impressora: ", "T4", {130, 77, 535, 21}, u"Estado da impressora"},
    {"Label5", u"Estado fiscal:", "T5", {130, 101, 535, 21}, u"Estado fiscal"},
    {"Label6", u"Estado da execução:", "T6", {130, 125, 535, 21}, u"Estado da execução"},
    {"Label7", u"Retorno da Função:", "T7", {130, 149, 535, 21}, u"Retorno da Função"},
};

TEST_F(WindowTest, ResultPanelRowsHaveTheirCaptionsPlacesAndNames) {
    auto* panel = form->findChild<QFrame*>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(8, 150, 672, 177));
    for (const RowLayout& r : kRows) {
        SCOPED_TRACE(r.edit);
        auto* label = form->findChild<QLabel*>(r.label);
        auto* edit = form->findChild<QLineEdit*>(r.edit);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf16(r.caption));
        EXPECT_EQ(label->buddy(), edit);
        EXPECT_EQ(edit->geometry(), r.editGeometry);
        EXPECT_EQ(edit->accessibleName(), QString::fromUtf16(r.accessibleName));
        EXPECT_TRUE(edit->isReadOnly());
        // Labels must not run into their edits, whatever font stands in for Tahoma.
        EXPECT_LE(label->geometry().right(), edit->geometry().left());
    }
}

TEST_F(WindowTest, ALongRowCanBeClickedIntoWalkedThroughAndReadWholeInItsTooltip) {
    form->show();
    form->activateWindow();
    // Focus and cursor keys need an active window, so the test stops here if the form does not
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QString fiscal = QStringLiteral(
        "Modo manufatura (Não-Fiscalizado) - Modo de operação normal - Erro de leitura/escrita da Memória "
        "Fiscal - Período de vendas aberto - Cupom Fiscal aberto - ");
    form->setRow(ResultRow::Fiscal, fiscal);
    QLineEdit* edit = form->Edits[4];
    // The text must be wider than the edit, or the tooltip and key checks would prove nothing
    // about a row cut short.
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(fiscal), edit->width());
    EXPECT_EQ(edit->toolTip(), fiscal);

    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    EXPECT_TRUE(edit->hasFocus());
    // End, Home and Right must move the cursor although the row is read-only.
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(edit->cursorPosition(), fiscal.size());
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right);
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_EQ(edit->text(), fiscal);
    EXPECT_EQ(edit->geometry(), QRect(130, 101, 535, 21));

    form->setRow(ResultRow::Fiscal, QString());
    EXPECT_EQ(edit->toolTip(), QString());
}

TEST_F(WindowTest, TypingIntoARowChangesNothing) {
    form->show();
    form->setRow(ResultRow::Comando, "ZAVRO_Teste");
    QTest::keyClicks(form->Edits[0], "abc");
    QTest::keyClick(form->Edits[0], Qt::Key_Backspace);
    EXPECT_EQ(row(1), "ZAVRO_Teste");
}

TEST_F(WindowTest, TabMovesFromT1ToT7InOrder) {
    for (std::size_t i = 0; i + 1 < form->Edits.size(); ++i) {
        QWidget* next = form->Edits[i]->nextInFocusChain();
        // Widgets that take no focus still stand in the chain, though Tab passes over them, so
        // they are skipped.
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, form->Edits[i + 1]) << "after T" << i + 1;
    }
}

TEST_F(WindowTest, LongRowsShowTheirBeginning) {
    // QLineEdit::setText() leaves the cursor at the end, which would scroll a 200-character row to
    // its tail, so the row's cursor has to be back at 0.
    form->setRow(ResultRow::Fiscal, QString(200, u'x'));
    EXPECT_EQ(form->Edits[4]->cursorPosition(), 0);
}

TEST_F(WindowTest, PicturesAreLoadedAndNotScaled) {
    for (const char* name : {"Image1", "Image2"}) {
        auto* image = form->findChild<QLabel*>(name);
        ASSERT_NE(image, nullptr) << name;
        // The picture is 116 by 131 in a label of 120 by 136: it keeps its own size and leaves 4
        // and 5 pixels over.
        EXPECT_EQ(image->pixmap().size(), QSize(116, 131)) << name;
        EXPECT_EQ(image->size(), QSize(120, 136)) << name;
        EXPECT_FALSE(image->hasScaledContents());
    }
}

}  // namespace
