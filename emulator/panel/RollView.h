// The paper roll on screen: a white strip of 48 columns on a dark background, a dashed cut line
// after each document. A read-only text editor, so text can be selected and screen readers read it.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include "DocumentBreaks.h"

class RollView : public QPlainTextEdit {
  public:
    explicit RollView(QWidget* parent = nullptr);

    // Adds printed lines; the newest stays in view only while the user is at the bottom.
    void appendLines(const QStringList& lines);
    void restart();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DocumentBreaks breaks_;
};
