// The panel opened beside the program under a real window manager (openbox): the program's frame
// at the screen's top-left corner, the panel's frame just right of it, over the rest of the screen.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "PanelWindow.h"
#include "commands/TForm1.h"

namespace {

bool framed(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

TEST(BesideProgramTest, ThePanelOpensRightOfTheProgramSizedToTheRestOfTheScreen) {
    QTemporaryDir folder;
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&form] { return framed(form); }, 10000)) << "is a window manager running?";
    PanelWindow panel(folder.path().toStdString());
    panel.show();
    const QRect screen = panel.screen()->availableGeometry();
    const auto placed = [&] {
        const QRect outer = panel.frameGeometry();
        return framed(panel) && outer.left() == form.frameGeometry().right() + 1 &&
               outer.right() == screen.right();
    };
    EXPECT_TRUE(QTest::qWaitFor(placed, 10000))
        << "program " << form.frameGeometry().x() << "+" << form.frameGeometry().width() << ", panel "
        << panel.frameGeometry().x() << "+" << panel.frameGeometry().width() << " on a screen "
        << screen.width() << " wide";
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(panel.frameGeometry().top(), screen.top());
    EXPECT_EQ(panel.frameGeometry().bottom(), screen.bottom()) << "the bottom stays on the screen";
}

}  // namespace
