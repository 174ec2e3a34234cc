// A picture drawn unscaled at the control's top-left corner; it ignores the mouse.
#pragma once

#include <QLabel>

class TImage : public QLabel {
  public:
    TImage(QWidget* parent, const QString& componentName, const QString& resource, const QRect& geometry);
};
