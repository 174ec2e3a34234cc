#include "toolkit/TEdit.h"

#include <QPainter>

TEdit::TEdit(QWidget* parent, const QString& componentName, const QRect& geometry) : QLineEdit(parent) {
    setObjectName(componentName);
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    setPalette(colours);
    setGeometry(geometry);
}

void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // A read-only QLineEdit hides its caret; the user moving through a long text needs to see it.
    if (hasFocus() && !hasSelectedText()) {
        const QRect caret = cursorRect();
        QPainter painter(this);
        painter.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()), palette().text());
    }
}
