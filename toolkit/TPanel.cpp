/*
 * Sets up a frame with a raised edge one pixel wide.
 */
#include "toolkit/TPanel.h"

TPanel::TPanel(QWidget* parent, const QString& componentName, const QRect& geometry) : QFrame(parent) {
    setObjectName(componentName);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setGeometry(geometry);
}
