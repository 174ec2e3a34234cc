// Draws the panel's icon: a receipt coming out of a printer, with a green light.
// Usage: zavro_panel_draw_icon FOLDER  (writes br.com.zavro.emupanel-<size>.png for each size)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    // The paper, with text lines and a torn edge at the top.
    QPainterPath paper;
    paper.moveTo(18, 30);
    paper.lineTo(18, 6);
    for (int x = 18; x < 46; x += 4) {
        paper.lineTo(x + 2, 3);
        paper.lineTo(x + 4, 6);
    }
    paper.lineTo(46, 30);
    paper.closeSubpath();
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(paper);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.6));
    for (int y = 11; y <= 26; y += 5) {
        painter.drawLine(QPointF(22, y), QPointF(y == 21 ? 34 : 42, y));
    }
    // The printer's body.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3A, 0x3F, 0x44));
    painter.drawRoundedRect(QRectF(6, 28, 52, 30), 6, 6);
    painter.setBrush(QColor(0x22, 0x25, 0x28));
    painter.drawRoundedRect(QRectF(14, 28, 36, 5), 2, 2);
    // The light.
    painter.setBrush(QColor(0x2E, 0xC0, 0x4F));
    painter.drawEllipse(QPointF(48, 48), 4, 4);
    painter.setBrush(QColor(0x6C, 0x75, 0x7D));
    painter.drawRoundedRect(QRectF(12, 45, 22, 6), 3, 3);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zavro_panel_draw_icon FOLDER\n");
        return 2;
    }
    for (int size : {32, 48, 64, 128, 256}) {
        const QString file =
            QStringLiteral("%1/br.com.zavro.emupanel-%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!drawIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
