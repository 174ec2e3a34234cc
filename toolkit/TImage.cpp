/*
 * Sets up a label that shows a picture at its own size, cut off at the given box.
 */
#include "toolkit/TImage.h"

#include <QPixmap>

TImage::TImage(QWidget* parent, const QString& componentName, const QString& resource, const QRect& geometry)
    : QLabel(parent) {
    setObjectName(componentName);
    setPixmap(QPixmap(resource));
    setScaledContents(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clicks on the picture go to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(geometry);
}
