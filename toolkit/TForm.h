// A fixed-size main window: system menu and minimise only, placed at the screen's top-left,
// button-face colour and the desktop's small sans-serif font.
#pragma once

#include <QMainWindow>
#include <QMenuBar>

class TForm : public QMainWindow {
  public:
    TForm(const QString& componentName, const QString& caption, int clientWidth, int clientHeight);

    // The area below the menu bar where components are placed, in pixels.
    QWidget* clientArea() const { return clientArea_; }
    QMenuBar* mainMenu() const { return menuBar(); }

  private:
    QWidget* clientArea_;
};

// Tahoma at 11 pixels (8 points at 96 dpi), or a close sans-serif where Tahoma is missing.
QFont formFont();
