// A label steps its font down only when its caption is wider than the room before the next
// widget on its row, on whatever fonts the machine has.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLineEdit>
#include <QWidget>

#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"

namespace {

struct Room {
    const char* what;
    int neighbourLeft;  // where the widget to the label's right begins; 0 for none
    bool stepsDown;
};

// Every sans-serif at 11 pixels draws this caption wider than 100 pixels, and narrower at 8.
const Room kRooms[] = {
    {"a neighbour leaves too little room", 108, true},
    {"a neighbour leaves room enough", 400, false},
    {"no neighbour: up to the parent's edge", 0, false},
    {"the parent's edge is too close", -1, true},
};

TEST(LabelFitTest, StepsDownOnlyWhereTheCaptionWouldBeCovered) {
    for (const Room& room : kRooms) {
        SCOPED_TRACE(room.what);
        QWidget parent;
        parent.setFont(formFont());
        parent.resize(room.neighbourLeft < 0 ? 108 : 500, 40);
        TLabel label(&parent, QStringLiteral("Label"), QStringLiteral("Estado dos parâmetros:"),
                     {8, 8, 115, 13});
        if (room.neighbourLeft > 0) {
            auto* edit = new QLineEdit(&parent);
            edit->setGeometry(room.neighbourLeft, 5, 100, 21);
        }
        parent.show();

        EXPECT_EQ(label.text(), QStringLiteral("Estado dos parâmetros:"));
        EXPECT_EQ(label.pos(), QPoint(8, 8));
        EXPECT_GE(label.height(), 13);
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
        const int limit = room.neighbourLeft > 0 ? room.neighbourLeft : parent.width();
        EXPECT_LT(label.geometry().right(), limit);
        const int pixels = QFontInfo(label.font()).pixelSize();
        if (room.stepsDown) {
            EXPECT_LT(pixels, 11);
        } else {
            EXPECT_EQ(pixels, 11);
        }
    }
}

TEST(LabelFitTest, TakesTheFormsFontAgainWhenTheRoomComesBack) {
    QWidget parent;
    parent.setFont(formFont());
    parent.resize(500, 40);
    TLabel label(&parent, QStringLiteral("Label"), QStringLiteral("Estado dos parâmetros:"), {8, 8, 115, 13});
    auto* edit = new QLineEdit(&parent);
    edit->setGeometry(108, 5, 100, 21);
    parent.show();
    ASSERT_LT(QFontInfo(label.font()).pixelSize(), 11);

    parent.hide();
    edit->move(300, 5);
    parent.show();
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 11);
}

}  // namespace
