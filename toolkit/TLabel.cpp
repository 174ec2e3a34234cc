#include "TLabel.h"

TLabel::TLabel(QWidget* parent, const QString& componentName, const QString& caption, const QRect& geometry)
    : QLabel(caption, parent) {
    setObjectName(componentName);
    setTextFormat(Qt::PlainText);
    setGeometry(geometry);
    // Labels size themselves to their caption, keeping their top-left corner.
    adjustSize();
}
