// Printed text drawn as the roll shows it (paper, font, cut lines) and saved as PNG or PDF with Qt's
// own painters.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace roll {

// Splits printed text into its lines; a final newline does not make an empty last line.
QStringList linesOf(const QString& text);

// Printed lines, and where documents end among them: a cut line is drawn under each end.
struct Strip {
    QStringList lines;
    QList<qsizetype> documentEnds;  // indexes of the lines that end a document, in order

    // Appends a document's printed text, cut off after its last line.
    void addDocument(const QString& text);
};

// The strip as a picture: one pixel per device pixel, the first line at the top.
QImage picture(const Strip& strip);
// Pixels of one line on the strip; line n starts at kPaperMargin + n * lineHeight().
int lineHeight();

// `title` names what the file holds ("Cupom fiscal COO 000123, 17/12/2026"): the PNG's Title text,
// the PDF's document title.
bool savePng(const Strip& strip, const QString& file, const QString& title);
// A page as wide as an 80 mm roll, as long as the text; very long texts go on several pages.
bool savePdf(const Strip& strip, const QString& file, const QString& title);

inline constexpr double kRollWidthMm = 80.0;
inline constexpr int kLinesPerPdfPage = 1000;

}  // namespace roll
