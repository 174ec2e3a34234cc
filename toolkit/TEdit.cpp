#include "TEdit.h"

TEdit::TEdit(QWidget* parent, const QString& componentName, const QRect& geometry) : QLineEdit(parent) {
    setObjectName(componentName);
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    setPalette(colours);
    setGeometry(geometry);
}
