/*
 * Compares the window's real menu tree with kExpectedMenu and drives it through the recording
 * library. collect() flattens the tree into paths and actions for the comparison; the later tests
 * open menus, choose commands and feed a malformed status to see which panel rows change. The
 * fixture resets the recorder and builds a new form, so no test sees another's calls or rows.
 */
#include <QMenu>
#include <QMenuBar>

#include "ExpectedMenu.h"
#include "RecordingFormTest.h"

namespace {

using MenuTreeTest = RecordingFormTest;

// Walks the menu bar and lists every command item with the captions of the menus above it.
void collect(QMenu* menu, const QString& path, std::vector<std::pair<QString, QAction*>>& items) {
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            // A submenu is walked but not listed itself; its caption joins the path after a slash,
            // so an item directly under the bar's menu has the path Funções.
            collect(action->menu(), path + u'/' + action->text(), items);
        } else {
            items.emplace_back(path, action);
        }
    }
}

TEST_F(MenuTreeTest, ListsEveryCommandInMenuOrderUnderItsGroup) {
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("Funções"));
    std::vector<std::pair<QString, QAction*>> items;
    collect(bar[0]->menu(), bar[0]->text(), items);
    // Equal sizes are required first, as the loop uses one index for both lists.
    ASSERT_EQ(items.size(), std::size(kExpectedMenu));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ExpectedItem& expected = kExpectedMenu[i];
        SCOPED_TRACE(expected.componentName);
        EXPECT_EQ(items[i].first, QString::fromUtf16(expected.path));
        EXPECT_EQ(items[i].second->text(), QString::fromUtf16(expected.caption));
        EXPECT_EQ(items[i].second->objectName(), QString::fromLatin1(expected.componentName));
        EXPECT_TRUE(items[i].second->shortcut().isEmpty());
        EXPECT_FALSE(items[i].second->isCheckable());
        EXPECT_FALSE(items[i].second->isSeparator());
    }
}

TEST_F(MenuTreeTest, GroupsAreNamedAfterTheirComponents) {
    const char* groups[] = {
        "Funes1",           "ZAVROSerial1",     "ZAVROFiscal1", "ZAVRONaoFiscal1", "ZAVRORelatorioFiscal1",
        "ZAVROObter1",      "Parte11",          "Parte21",      "ZAVROConfig1",    "ZAVROCheque1",
        "ZAVROImpressora1", "ZAVROAutenticar1", "ZAVROSys1",    "ZAVRODisplay1"};
    for (const char* name : groups) {
        EXPECT_NE(form->findChild<QMenu*>(name), nullptr) << name;
    }
}

TEST_F(MenuTreeTest, OpeningMenusCallsNothing) {
    form->show();
    for (QMenu* menu : form->findChildren<QMenu*>()) {
        menu->menuAction()->trigger();
        menu->popup(QPoint(0, 0));
        menu->hide();
    }
    EXPECT_TRUE(recording::calls().empty());
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(row(n), "") << "T" << n;
}

TEST_F(MenuTreeTest, ChoosingACommandRunsItAndRefreshesThePanel) {
    click("ZAVROSerialAbrirFecharPortaCMD1");
    // commandCalls() leaves the refresh's status query out here, which is why that query is
    // counted on its own below.
    const auto calls = recording::commandCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "ZAVRO_Serial_Abrir_Fechar_Porta_CMD");
    EXPECT_EQ(recording::statusQueryCount(), 1u);
    EXPECT_EQ(row(1), "ZAVRO_Serial_Abrir_Fechar_Porta_CMD");
    EXPECT_EQ(row(7), "SUCESSO");
}

TEST_F(MenuTreeTest, ConversionErrorShowsTheErrorBoxAndTheProgramGoesOn) {
    // Five groups of four characters; the fourth, 00X0, is not hexadecimal. T4 is already written
    // when it fails, while T5 and T1 are not reached and stay empty.
    recording::script().statusText =
        "0000"
        "0000"
        "0000"
        "00X0"
        "0000";
    click("ZAVROSerialAbrirPorta1");
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].kind, ShownBox::Kind::Error);
    EXPECT_EQ(dialogs->boxes[0].text, QStringLiteral("''$00X0'' is not a valid integer value."));
    EXPECT_EQ(row(1), "");
    EXPECT_EQ(row(4), "Impressora Online - ");
    EXPECT_EQ(row(5), "");

    // Twenty zeros make a valid status, so a second click fills the rows the failed one left
    // empty.
    recording::script().statusText = std::string(20, '0');
    click("ZAVROSerialAbrirPorta1");
    EXPECT_EQ(row(1), "ZAVRO_Serial_Abrir_Porta");
    EXPECT_EQ(row(5).isEmpty(), false);
}

}  // namespace
