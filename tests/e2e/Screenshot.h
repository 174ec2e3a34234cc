// Screenshots taken from the X server itself and kept as build artifacts.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

// The window's pixels as the X server holds them, after a synchronous repaint.
QImage grabFromServer(QWidget& window);
// The whole screen, boxes and popups included.
QImage grabScreen(QWidget& anyWindowOnIt);
// Saves into the build's artifacts folder; false when it could not be written.
bool saveArtifact(const QImage& image, const QString& fileName);
// A blank or single-colour grab means nothing was drawn.
bool looksDrawn(const QImage& image);
