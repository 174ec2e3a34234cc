// The window under a real window manager: its place on the screen, left 0 and top 0, is the place
// of the whole window, frame included, so the title bar and its close button are on the screen.
#include <gtest/gtest.h>

#include <QTest>

#include "commands/TForm1.h"

namespace {

TEST(WindowFrameTest, TheFrameStandsAtTheTopLeftWithItsTitleBarOnScreen) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The frame is known once the window manager has put the window in it.
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.frameGeometry() != form.geometry(); }, 10000))
        << "no frame: is a window manager running?";
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_GT(form.geometry().top(), 0) << "the title bar stands above the client area, on the screen";
    EXPECT_EQ(form.clientArea()->size(), QSize(690, 340));
}

}  // namespace
