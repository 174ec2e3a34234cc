// A single-line edit that the user can select and copy from but not change. A click puts a
// caret in it, and the arrow, Home and End keys move through a text longer than the row.
#pragma once

#include <QLineEdit>

class TEdit : public QLineEdit {
  public:
    TEdit(QWidget* parent, const QString& componentName, const QRect& geometry);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
