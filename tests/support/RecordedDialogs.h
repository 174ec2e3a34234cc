// Records the message boxes a command shows, with the result panel as it stood then.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "toolkit/Dialogs.h"

class TForm1;

struct ShownBox {
    enum class Kind { Message, Error };
    Kind kind;
    QString text;
    std::array<QString, 7> panel;  // T1 to T7 while the box was open
};

class RecordedDialogs : public DialogPresenter {
  public:
    explicit RecordedDialogs(const TForm1* form) : form_(form) {}

    void showMessage(const QString& text) override { record(ShownBox::Kind::Message, text); }
    void showError(const QString& text, const QString&) override { record(ShownBox::Kind::Error, text); }

    std::vector<ShownBox> boxes;
    std::vector<QString> messages() const;

  private:
    void record(ShownBox::Kind kind, const QString& text);
    const TForm1* form_;
};
