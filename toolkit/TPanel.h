// A raised panel without caption.
#pragma once

#include <QFrame>

class TPanel : public QFrame {
  public:
    TPanel(QWidget* parent, const QString& componentName, const QRect& geometry);
};
