/*
 * Builds menu entries and guards their clicks. A click on a command item goes through runGuarded,
 * which turns a caught exception into the default error box.
 */
#include "toolkit/MenuItem.h"

#include <QMenuBar>

#include "text/Exception.h"
#include "toolkit/Dialogs.h"

namespace {

void runGuarded(const std::function<void()>& handler) {
    try {
        // Exception derives from std::exception, so its handler must come first; otherwise its
        // UTF-8 what() would be decoded in the local encoding, which may differ.
        handler();
    } catch (const Exception& error) {
        ShowDefaultErrorBox(error.message());
    } catch (const std::exception& error) {
        ShowDefaultErrorBox(QString::fromLocal8Bit(error.what()));
    }
}

// Captions are the library's names: an '&' must not turn into a shortcut.
QString literalCaption(const QString& caption) {
    QString text = caption;
    // Qt draws "&&" as a single '&', so "A&B" is stored as "A&&B" and still reads "A&B".
    return text.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

QMenu* addSubmenu(QWidget* parentMenu, const QString& caption, const QString& componentName) {
    auto* submenu = new QMenu(literalCaption(caption), parentMenu);
    submenu->setObjectName(componentName);
    submenu->menuAction()->setObjectName(componentName);
    // Menu bars and menus share no addMenu, hence the two casts; a parent of another type owns the
    // submenu but does not list it.
    if (auto* bar = qobject_cast<QMenuBar*>(parentMenu)) {
        bar->addMenu(submenu);
    } else if (auto* menu = qobject_cast<QMenu*>(parentMenu)) {
        menu->addMenu(submenu);
    }
    return submenu;
}

QAction* addCommandItem(QMenu* menu, const QString& caption, const QString& componentName,
                        std::function<void()> onClick) {
    auto* item = new QAction(literalCaption(caption), menu);
    item->setObjectName(componentName);
    item->setIconVisibleInMenu(false);
    // The lambda owns the handler, and the connection ends with the item.
    QObject::connect(item, &QAction::triggered, item,
                     [handler = std::move(onClick)] { runGuarded(handler); });
    menu->addAction(item);
    return item;
}
