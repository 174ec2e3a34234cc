/*
 * Performs a menu action while a timer watches for the message boxes it opens. Both choose methods
 * pass their action to closingBoxes, which has to start polling first, because a modal box keeps
 * the action from returning until it is closed. Each box is recorded, shown to the optional look
 * callback and then dismissed with its Ok button.
 */
#include "MenuDriver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "commands/TForm1.h"

namespace {

constexpr int kPollMs = 20;
constexpr int kWaitMs = 5000;

// Makes the popup show and then clicks the action in it, moving over it first as a hand would.
void clickIn(QWidget& menu, const QRect& actionRect) {
    QTest::mouseMove(&menu, actionRect.center());
    QTest::mouseClick(&menu, Qt::LeftButton, {}, actionRect.center());
}

}  // namespace

std::vector<SeenBox> MenuDriver::choose(const char* componentName) {
    auto* item = form_.findChild<QAction*>(QString::fromLatin1(componentName));
    EXPECT_NE(item, nullptr) << componentName;
    // EXPECT_NE only reports the failure and goes on, so this return keeps a null item from being
    // triggered.
    if (item == nullptr)
        return {};
    return closingBoxes([item] { item->trigger(); });
}

std::vector<SeenBox> MenuDriver::chooseWithMouse(const QStringList& componentPath) {
    return closingBoxes([this, &componentPath] {
        QWidget* open = form_.MainMenu1;
        for (const QString& name : componentPath) {
            auto* submenu = form_.findChild<QMenu*>(name);
            // A name that belongs to a menu stands for the action that opens it; any other name
            // must be a command.
            QAction* action = submenu != nullptr ? submenu->menuAction() : form_.findChild<QAction*>(name);
            ASSERT_NE(action, nullptr) << qPrintable(name);
            // Action rectangles are relative to the widget that shows them: the bar for the first
            // name, the last opened popup for the others.
            QRect where = open == form_.MainMenu1 ? form_.MainMenu1->actionGeometry(action)
                                                  : static_cast<QMenu*>(open)->actionGeometry(action);
            ASSERT_FALSE(where.isEmpty()) << qPrintable(name) << " is not in its menu";
            clickIn(*open, where);
            // A command ends the path, and names after it are ignored.
            if (submenu == nullptr)
                return;
            ASSERT_TRUE(QTest::qWaitFor([submenu] { return submenu->isVisible(); }, kWaitMs))
                << qPrintable(name) << " did not open";
            open = submenu;
        }
    });
}

std::vector<SeenBox> MenuDriver::closingBoxes(const std::function<void()>& act) {
    std::vector<SeenBox> seen;
    // A modal box runs its own event loop, where this timer finds it and closes it.
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, [this, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Any other modal widget, or a box not yet visible, is left for a later tick.
        if (box == nullptr || !box->isVisible())
            return;
        seen.push_back({box->objectName(), box->windowTitle(), box->text()});
        if (look_ && QTest::qWaitForWindowExposed(box))
            look_(*box);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    act();
    poll.stop();
    return seen;
}

// Rows count from 1, so row 1 reads Edits[0].
QString MenuDriver::row(int number) const {
    return form_.Edits[static_cast<std::size_t>(number - 1)]->text();
}
