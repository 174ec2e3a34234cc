// A user runs the program and the panel side by side: each sale appears on the roll as they click,
// and a fault played from the panel is what the program then reports.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "MenuDriver.h"
#include "PanelWindow.h"
#include "Screenshot.h"
#include "commands/TForm1.h"
#include "runtime/device/StateDirectory.h"

namespace {

// The panel follows within a second (file notifications, a 1 s timer behind them); the wait is
// wider so a loaded machine cannot fail the test: the speed itself is measured by bench_panel.
constexpr int kFollowMs = 10000;

class SideBySideTest : public ::testing::Test {
  protected:
    // One fresh printer folder for the whole run, named before the library's first call.
    static void SetUpTestSuite() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zavro-panel-e2e-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        ::setenv(zavro::emu::kStateDirVariable, folder_.c_str(), 1);
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void SetUp() override {
        Form1 = &form;
        form.show();
        panel = std::make_unique<PanelWindow>(folder_);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }
    void TearDown() override {
        panel.reset();
        Form1 = nullptr;
    }

    QString roll() const {
        return panel->findChild<QPlainTextEdit*>(QStringLiteral("rollText"))->toPlainText();
    }

    static inline std::filesystem::path folder_;
    TForm1 form;
    MenuDriver driver{form};
    std::unique_ptr<PanelWindow> panel;
};

TEST_F(SideBySideTest, EachSaleAppearsOnTheRoll) {
    for (const char* item :
         {"ZAVROSerialAbrirPorta1", "ZAVRORelatorioFiscalAbrirDia1", "ZAVROFiscalAbrirCupom1"}) {
        driver.choose(item);
        ASSERT_EQ(driver.row(7), QStringLiteral("SUCESSO")) << item;
    }
    EXPECT_FALSE(roll().contains(QStringLiteral("Produto XYZ")));
    driver.choose("ZAVROFiscalVenderItem1");
    ASSERT_EQ(driver.row(7), QStringLiteral("SUCESSO"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return roll().contains(QStringLiteral("Produto XYZ")); }, kFollowMs))
        << qPrintable(roll());
    const QImage shot = grabFromServer(*panel);
    EXPECT_TRUE(looksDrawn(shot));
    EXPECT_TRUE(saveArtifact(shot, QStringLiteral("panel-side-by-side.png")));
    auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("panelTabs"));
    ASSERT_NE(tabs, nullptr);
    for (int tab = 1; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        EXPECT_TRUE(saveArtifact(grabFromServer(*panel), QStringLiteral("panel-tab-%1.png").arg(tab)));
    }
    tabs->setCurrentIndex(0);
}

TEST_F(SideBySideTest, PaperOutFromThePanelShowsInTheProgram) {
    // Port, day and receipt; the day or the receipt may already be open from the test before.
    for (const char* item :
         {"ZAVROSerialAbrirPorta1", "ZAVRORelatorioFiscalAbrirDia1", "ZAVROFiscalAbrirCupom1"}) {
        driver.choose(item);
    }
    auto* paperOut = panel->findChild<QAbstractButton*>(QStringLiteral("paperOut"));
    ASSERT_NE(paperOut, nullptr);
    paperOut->click();
    driver.choose("ZAVROFiscalVenderItem1");
    EXPECT_TRUE(driver.row(6).contains(QStringLiteral("Falta de papel"))) << qPrintable(driver.row(6));
    panel->findChild<QAbstractButton*>(QStringLiteral("paperOk"))->click();
    driver.choose("ZAVROFiscalVenderItem1");
    EXPECT_EQ(driver.row(7), QStringLiteral("SUCESSO"));
}

}  // namespace
