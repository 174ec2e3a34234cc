// A minimal Debian 12 where fonts-liberation2 is the only font: its "sans-serif" is Liberation
// Mono. The menus, the message boxes and the panel ask for a proportional face by name, so they
// get Liberation Sans there, not the system's default.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <functional>

#include "PanelWindow.h"
#include "RecordingFormTest.h"
#include "toolkit/Dialogs.h"
#include "vocabulary/look/ProportionalFont.h"

namespace {

TEST(LiberationOnlyTest, TheSystemsSansSerifIsFixedPitchHere) {
    // Otherwise the test below would pass without asking for any face.
    EXPECT_TRUE(QFontInfo(QFont(QStringLiteral("sans-serif"))).fixedPitch());
}

class AskedFaceTest : public RecordingFormTest {
  protected:
    static void SetUpTestSuite() { useProportionalFont(); }
};

struct Part {
    const char* name;
    std::function<QFont(TForm1&, PanelWindow&)> font;
};

QFont boxFont() {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(QStringLiteral("Subtotal: 00000000000325"));
    box->show();
    return box->findChild<QLabel*>(QStringLiteral("MessageText"))->font();
}

const Part kParts[] = {
    {"menu Funções", [](TForm1& form, PanelWindow&) { return form.Funes1->font(); }},
    {"message box", [](TForm1&, PanelWindow&) { return boxFont(); }},
    {"panel", [](TForm1&, PanelWindow& panel) { return panel.font(); }},
    {"panel's lights",
     [](TForm1&, PanelWindow& panel) {
         return panel.findChild<QLabel*>(QStringLiteral("lightOnlineDot"))->font();
     }},
    {"panel's tabs", [](TForm1&, PanelWindow& panel) { return panel.findChild<QTabBar*>()->font(); }},
};

TEST_F(AskedFaceTest, MenusBoxesAndThePanelAreDrawnInLiberationSans) {
    QTemporaryDir folder;
    PanelWindow panel(folder.path().toStdString());
    form->show();
    panel.show();
    for (const Part& part : kParts) {
        SCOPED_TRACE(part.name);
        const QFontInfo drawn(part.font(*form, panel));
        EXPECT_EQ(drawn.family().toStdString(), "Liberation Sans");
        EXPECT_FALSE(drawn.fixedPitch());
    }
}

}  // namespace
