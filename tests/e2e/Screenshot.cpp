/*
 * Reads pixels back through the window's screen, writes them as PNG files and judges by colour
 * count whether anything was painted.
 */
#include "Screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QWidget>

QImage grabFromServer(QWidget& window) {
    window.repaint();  // flushes the backing store to the server before the grab reads it back
    return window.screen()->grabWindow(window.winId()).toImage();
}

QImage grabScreen(QWidget& anyWindowOnIt) {
    // Window id 0 stands for the whole screen.
    return anyWindowOnIt.screen()->grabWindow(0).toImage();
}

bool saveArtifact(const QImage& image, const QString& fileName) {
    const QString folder = QStringLiteral(ZAVRO_ARTIFACTS_DIR);
    return QDir().mkpath(folder) && image.save(folder + u'/' + fileName, "PNG");
}

bool looksDrawn(const QImage& image) {
    constexpr int kEnoughColours = 8;
    QSet<QRgb> colours;
    // Samples every third pixel in both directions and stops at the eighth distinct colour, so a
    // drawn window is usually settled early.
    for (int y = 0; y < image.height() && colours.size() < kEnoughColours; y += 3) {
        for (int x = 0; x < image.width() && colours.size() < kEnoughColours; x += 3)
            colours.insert(image.pixel(x, y));
    }
    return colours.size() >= kEnoughColours;
}
