/*
 * Lays out printed lines as one long strip and draws it through a single routine, so the image and
 * the PDF look alike. Text enters through Strip::addDocument, which splits it into lines and
 * records the index of the document's last one. picture() renders the whole strip into one image,
 * while savePdf cuts it into slices of kLinesPerPdfPage and scales each to the roll's width. Both
 * take font, margins and width from RollStyle.
 */
#include "RollPicture.h"

#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "RollStyle.h"

namespace roll {

namespace {

// Counts at least one line, so an empty strip still gives an image or page with a real height.
// Three lines take 24 pixels of margin plus three line heights.
QSize stripSize(qsizetype lines) {
    return {paperWidth(font()),
            static_cast<int>(2 * kPaperMargin + std::max<qsizetype>(lines, 1) * lineHeight())};
}

// Draws `count` lines of the strip from `first` at (0, 0) in strip pixels: paper, text, and a cut
// line under each line that ends a document.
void drawStrip(QPainter& painter, const Strip& strip, qsizetype first, qsizetype count) {
    const QFont face = font();
    const QFontMetrics metrics(face);
    const QSize size = stripSize(count);
    painter.fillRect(QRect(QPoint(0, 0), size), kPaper);
    painter.setFont(face);
    // Finds the first document end at or after `first`; this needs documentEnds in ascending
    // order. With ends 4 and 1200, a slice from 1000 starts at 1200.
    auto end = std::lower_bound(strip.documentEnds.begin(), strip.documentEnds.end(), first);
    int top = kPaperMargin;
    for (qsizetype line = first; line < first + count; ++line) {
        painter.setPen(kInk);
        painter.drawText(kPaperMargin, top + metrics.ascent(), strip.lines[line]);
        top += lineHeight();
        if (end != strip.documentEnds.end() && *end == line) {
            painter.setPen(QPen(kCutLine, 1, Qt::DashLine));
            painter.drawLine(0, top, size.width(), top);
            ++end;
        }
    }
}

}  // namespace

QStringList linesOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty string, which goes; an empty text ends as no
    // lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

void Strip::addDocument(const QString& text) {
    const QStringList added = linesOf(text);
    // Without lines of its own, a document would record the previous document's end a second time,
    // or -1 on an empty strip.
    if (added.isEmpty()) {
        return;
    }
    lines += added;
    documentEnds.append(lines.size() - 1);
}

int lineHeight() {
    return QFontMetrics(font()).lineSpacing();
}

QImage picture(const Strip& strip) {
    QImage image(stripSize(strip.lines.size()), QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    drawStrip(painter, strip, 0, strip.lines.size());
    return image;
}

bool savePng(const Strip& strip, const QString& file, const QString& title) {
    QImage image = picture(strip);
    image.setText(QStringLiteral("Title"), title);
    return image.save(file, "PNG");
}

bool savePdf(const Strip& strip, const QString& file, const QString& title) {
    QPdfWriter writer(file);
    writer.setCreator(QStringLiteral("zavro-emu-panel"));
    writer.setTitle(title);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const double millimetresPerPixel = kRollWidthMm / paperWidth(font());
    auto pageFor = [&](qsizetype count) {
        const QSize size = stripSize(count);
        return QPageSize(QSizeF(kRollWidthMm, size.height() * millimetresPerPixel), QPageSize::Millimeter);
    };
    const qsizetype total = strip.lines.size();
    // Rounds up: 2500 lines take 3 pages, and 0 lines still take 1.
    const qsizetype pages = std::max<qsizetype>(1, (total + kLinesPerPdfPage - 1) / kLinesPerPdfPage);
    // A page size applies to the page begun next, so it is set before begin() here and before
    // newPage() in the loop.
    writer.setPageSize(pageFor(std::min<qsizetype>(total, kLinesPerPdfPage)));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    for (qsizetype page = 0; page < pages; ++page) {
        const qsizetype first = page * kLinesPerPdfPage;
        const qsizetype count = std::min<qsizetype>(kLinesPerPdfPage, total - first);
        if (page > 0) {
            writer.setPageSize(pageFor(count));
            writer.newPage();
        }
        // Scaling multiplies into the current transform, so without the reset the second page
        // would be scaled twice.
        painter.resetTransform();
        const double scale = writer.width() / static_cast<double>(paperWidth(font()));
        painter.scale(scale, scale);
        drawStrip(painter, strip, first, count);
    }
    return painter.end();
}

}  // namespace roll
