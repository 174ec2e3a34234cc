// Drives the real window the way a user would: chooses menu items and closes the real
// message boxes they open, keeping what each box showed.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QMessageBox;
class TForm1;

struct SeenBox {
    QString objectName;  // "MessageBox" or "ErrorBox"
    QString title;
    QString text;
};

class MenuDriver {
  public:
    explicit MenuDriver(TForm1& form) : form_(form) {}

    // Triggers the command item with this component name; returns the boxes it opened, in order.
    std::vector<SeenBox> choose(const char* componentName);
    // Opens each submenu of the path with the mouse, then clicks the command item at its end.
    std::vector<SeenBox> chooseWithMouse(const QStringList& componentPath);
    // Called with each box while it is open and exposed, before it is closed.
    void whileBoxOpen(std::function<void(QMessageBox&)> look) { look_ = std::move(look); }

    // The text of row T1..T7.
    QString row(int number) const;

  private:
    std::vector<SeenBox> closingBoxes(const std::function<void()>& act);
    TForm1& form_;
    std::function<void(QMessageBox&)> look_;
};
