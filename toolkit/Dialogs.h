// Modal message boxes: the plain message of a command and the default error box.
// Both go through one presenter so tests can record them instead of blocking.
#pragma once

#include <QString>

class DialogPresenter {
  public:
    virtual ~DialogPresenter() = default;
    virtual void showMessage(const QString& text) = 0;
    virtual void showError(const QString& text) = 0;
};

// A modal box with the text and an OK button, under the application title.
void ShowMessage(const QString& text);

// The box shown for an error that escaped a click handler: error icon, text and a full stop.
void ShowDefaultErrorBox(const QString& errorText);

// An error box with exactly this text, for errors reported outside a click handler.
void ShowErrorBox(const QString& text);

// Replaces the presenter; nullptr restores the real boxes. Returns the previous one.
DialogPresenter* setDialogPresenter(DialogPresenter* presenter);
