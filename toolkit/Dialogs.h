// Modal message boxes: the plain message of a command and the default error box.
// Both go through one presenter so tests can record them instead of blocking.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

class DialogPresenter {
  public:
    virtual ~DialogPresenter() = default;
    virtual void showMessage(const QString& text) = 0;
    // details: a longer text the box keeps behind its details button, or empty for none.
    virtual void showError(const QString& text, const QString& details) = 0;
};

// A modal box with the text and an OK button, under the application title.
void ShowMessage(const QString& text);

// The box shown for an error that escaped a click handler: error icon, text and a full stop.
void ShowDefaultErrorBox(const QString& errorText);

// An error box with exactly this text, wrapped to fit the screen, for errors reported outside a
// click handler; details, when given, in a scrolling field behind the box's details button.
void ShowErrorBox(const QString& text, const QString& details = {});

// The real box ShowMessage opens, built and not yet shown: for the layout check to look at.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text);

// Replaces the presenter; nullptr restores the real boxes. Returns the previous one.
DialogPresenter* setDialogPresenter(DialogPresenter* presenter);
