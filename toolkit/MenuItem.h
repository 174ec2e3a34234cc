// Menu items: click binding that never lets an error reach Qt's event loop.
#pragma once

#include <QAction>
#include <QMenu>
#include <QString>
#include <functional>

// A submenu item that only opens its submenu.
QMenu* addSubmenu(QWidget* parentMenu, const QString& caption, const QString& componentName);

// A command item; a click runs the handler, and an error that escapes it goes to the
// default error box, after which the program carries on.
QAction* addCommandItem(QMenu* menu, const QString& caption, const QString& componentName,
                        std::function<void()> onClick);
