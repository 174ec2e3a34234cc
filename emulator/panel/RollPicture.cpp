#include "RollPicture.h"

#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "DocumentBreaks.h"
#include "RollStyle.h"

namespace roll {

namespace {

QSize stripSize(qsizetype lines) {
    return {paperWidth(font()),
            static_cast<int>(2 * kPaperMargin + std::max<qsizetype>(lines, 1) * lineHeight())};
}

// Draws the lines from (0, 0) in strip pixels: paper, text, and a cut line after each document.
void drawStrip(QPainter& painter, const QStringList& lines, DocumentBreaks& breaks) {
    const QFont face = font();
    const QFontMetrics metrics(face);
    const QSize size = stripSize(lines.size());
    painter.fillRect(QRect(QPoint(0, 0), size), kPaper);
    painter.setFont(face);
    int top = kPaperMargin;
    for (const QString& line : lines) {
        painter.setPen(kInk);
        painter.drawText(kPaperMargin, top + metrics.ascent(), line);
        if (breaks.closesDocument(line)) {
            painter.setPen(QPen(kCutLine, 1, Qt::DashLine));
            const int y = top + lineHeight() + lineHeight() / 2;
            painter.drawLine(0, y, size.width(), y);
        }
        top += lineHeight();
    }
}

}  // namespace

QStringList linesOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

int lineHeight() {
    return QFontMetrics(font()).lineSpacing();
}

QImage picture(const QStringList& lines) {
    QImage image(stripSize(lines.size()), QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    DocumentBreaks breaks;
    drawStrip(painter, lines, breaks);
    return image;
}

bool savePng(const QStringList& lines, const QString& file, const QString& title) {
    QImage image = picture(lines);
    image.setText(QStringLiteral("Title"), title);
    return image.save(file, "PNG");
}

bool savePdf(const QStringList& lines, const QString& file, const QString& title) {
    QPdfWriter writer(file);
    writer.setCreator(QStringLiteral("zavro-emu-panel"));
    writer.setTitle(title);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const double millimetresPerPixel = kRollWidthMm / paperWidth(font());
    auto pageFor = [&](qsizetype count) {
        const QSize strip = stripSize(count);
        return QPageSize(QSizeF(kRollWidthMm, strip.height() * millimetresPerPixel), QPageSize::Millimeter);
    };
    const qsizetype pages = std::max<qsizetype>(1, (lines.size() + kLinesPerPdfPage - 1) / kLinesPerPdfPage);
    writer.setPageSize(pageFor(std::min<qsizetype>(lines.size(), kLinesPerPdfPage)));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    DocumentBreaks breaks;
    for (qsizetype page = 0; page < pages; ++page) {
        const QStringList slice = lines.mid(page * kLinesPerPdfPage, kLinesPerPdfPage);
        if (page > 0) {
            writer.setPageSize(pageFor(slice.size()));
            writer.newPage();
        }
        painter.resetTransform();
        const double scale = writer.width() / static_cast<double>(paperWidth(font()));
        painter.scale(scale, scale);
        drawStrip(painter, slice, breaks);
    }
    return painter.end();
}

}  // namespace roll
