// A text label; its buddy edit takes the label's caption as accessible name.
#pragma once

#include <QLabel>

class TLabel : public QLabel {
  public:
    TLabel(QWidget* parent, const QString& componentName, const QString& caption, const QRect& geometry);
};
