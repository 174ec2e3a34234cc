// A single-line edit that the user can select and copy from but not change.
#pragma once

#include <QLineEdit>

class TEdit : public QLineEdit {
  public:
    TEdit(QWidget* parent, const QString& componentName, const QRect& geometry);
};
