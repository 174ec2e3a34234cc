// Export: the PNG is the roll's drawing, line for line; the PDF is an 80 mm strip, paged when long.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "RollPicture.h"
#include "RollStyle.h"

namespace {

// Seven lines, the last of them empty, with the document's end at index 6. The cut therefore
// belongs under the blank line, and every height computed below counts that line too.
const roll::Strip kReceipt{{QString(48, u'='), QStringLiteral("            LOJA DE TESTE"), QString(48, u'-'),
                            QStringLiteral("16/12/2026 10:00:00                 COO:000001"),
                            QStringLiteral("                  CUPOM FISCAL"), QString(48, u'='), QString()},
                           {6}};

// A strip with no document end, so the picture holds the line's text and no cut to disturb a pixel
// comparison.
roll::Strip oneLine(const QString& line) {
    return {{line}, {}};
}

// An unreadable file gives an empty array, which then fails the callers' checks on the signature
// or the page count.
QByteArray fileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Page sizes in points, from each page's MediaBox.
QList<QSizeF> pdfPages(const QByteArray& pdf) {
    QList<QSizeF> pages;
    // Matches only boxes whose origin is 0 0, so the two captured numbers are the page's width and
    // height.
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    // Latin-1 turns each byte into one character, so the binary parts of the PDF pass through
    // without upsetting the search.
    for (auto match = box.globalMatch(QString::fromLatin1(pdf)); match.hasNext();) {
        const auto found = match.next();
        pages.append(QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble()));
    }
    return pages;
}

// A point is 1/72 inch and an inch is 25.4 mm, so 80 mm come to about 226.8 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

const QString kTitle = QStringLiteral("Cupom fiscal COO 000001, 16/12/2026");

// The document title in the PDF's information dictionary: a UTF-16 string, parentheses escaped.
QString pdfTitle(const QByteArray& pdf) {
    // FE FF is the byte order mark of big-endian UTF-16. Searching for it along with the key
    // leaves the loop at the title's first character.
    const QByteArray start("/Title (\xfe\xff");
    qsizetype at = pdf.indexOf(start);
    if (at < 0) {
        return {};
    }
    QByteArray utf16;
    for (at += start.size(); at < pdf.size() && pdf[at] != ')'; ++at) {
        // The byte after a backslash is taken as it is, so an escaped parenthesis joins the title
        // instead of ending it.
        if (pdf[at] == '\\') {
            ++at;
        }
        utf16.append(pdf[at]);
    }
    QString title;
    // High byte first: 00 43 becomes "C". Without the unsigned casts, a byte from 80 up would be
    // sign-extended and spoil the other half.
    for (qsizetype i = 0; i + 1 < utf16.size(); i += 2) {
        title.append(QChar(static_cast<char16_t>((static_cast<unsigned char>(utf16[i]) << 8) |
                                                 static_cast<unsigned char>(utf16[i + 1]))));
    }
    return title;
}

}  // namespace

TEST(ExportTest, PngIsTheStripWithTheDocumentsFirstLineOnTopAndItsName) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("coo.png"));
    ASSERT_TRUE(roll::savePng(kReceipt, file, kTitle));
    QImage saved(file);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.width(), roll::paperWidth(roll::font()));
    EXPECT_EQ(saved.height(), 2 * roll::kPaperMargin + kReceipt.lines.size() * roll::lineHeight());
    EXPECT_EQ(saved.text(QStringLiteral("Title")), kTitle);

    // The first line's band is exactly that line drawn alone, and it is not blank.
    const QRect band(0, 0, saved.width(), roll::kPaperMargin + roll::lineHeight());
    // QImage's comparison also looks at the format, and a reloaded PNG need not have the one it
    // was drawn in, so both sides are brought to RGB32.
    const QImage alone =
        roll::picture(oneLine(kReceipt.lines.first())).copy(band).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved.copy(band).convertToFormat(QImage::Format_RGB32), alone);
    EXPECT_NE(alone, roll::picture(oneLine(QString())).copy(band).convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(saved.copy(band), roll::picture(oneLine(kReceipt.lines[1])).copy(band));
}

TEST(ExportTest, PdfIsOneRollWidePageForADocumentAndNamesIt) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("coo.pdf"));
    ASSERT_TRUE(roll::savePdf(kReceipt, file, kTitle));
    const QByteArray pdf = fileBytes(file);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdfTitle(pdf), kTitle);
    const QList<QSizeF> pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_NEAR(pages[0].width(), roll::kRollWidthMm * kPointsPerMm, 1.0);
    const double stripHeight = 2 * roll::kPaperMargin + kReceipt.lines.size() * roll::lineHeight();
    // The ratio of height to width is free of units, so a page in points can be held against a
    // strip in pixels.
    EXPECT_NEAR(pages[0].height() / pages[0].width(), stripHeight / roll::paperWidth(roll::font()), 0.01);
}

TEST(ExportTest, LongDayGoesOnSeveralPages) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dia.pdf"));
    roll::Strip day;
    // Two full pages and ten lines over, hence three pages. The last is cut to its own length, not
    // padded to a full page.
    for (int i = 0; i < 2 * roll::kLinesPerPdfPage + 10; ++i) {
        day.addDocument(QStringLiteral("linha %1").arg(i));
    }
    ASSERT_TRUE(roll::savePdf(day, file, QStringLiteral("Dia 16/12/2026")));
    const QList<QSizeF> pages = pdfPages(fileBytes(file));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_GT(pages[0].height(), 10 * pages[2].height());
}

TEST(ExportTest, UnwritableFileIsReported) {
    EXPECT_FALSE(roll::savePng(kReceipt, QStringLiteral("/nonexistent-folder/x.png"), kTitle));
    EXPECT_FALSE(roll::savePdf(kReceipt, QStringLiteral("/nonexistent-folder/x.pdf"), kTitle));
}

// A cut line is drawn under each line that ends a document, and nowhere else, whatever the lines say:
// a document may print the footer's words and a rule of its own.
TEST(ExportTest, CutLinesFallWhereDocumentsEndOnly) {
    roll::Strip strip;
    // The first text makes five lines, indexes 0 to 4, the blank one included; the second adds 5
    // and 6. The newline that closes a text adds no line of its own, so the ends are 4 and 6.
    strip.addDocument(QStringLiteral("RELATORIO\nZAVRO EMULADOR               16/12/2025 14:03:07\n") +
                      QString(48, u'=') + QStringLiteral("\nmais uma linha\n\n"));
    strip.addDocument(QStringLiteral("LEITURA X\n\n"));
    ASSERT_EQ(strip.documentEnds, QList<qsizetype>({4, 6}));
    const QImage image = roll::picture(strip).convertToFormat(QImage::Format_RGB32);
    QList<int> cutRows;
    for (int y = 0; y < image.height(); ++y) {
        int dashes = 0;
        for (int x = 0; x < image.width(); ++x) {
            dashes += image.pixel(x, y) == roll::kCutLine.rgb() ? 1 : 0;
        }
        // A quarter of the width is enough, so a row with gaps between its dashes still counts
        // while a few stray pixels do not.
        if (dashes > image.width() / 4) {
            cutRows.append(y);
        }
    }
    EXPECT_EQ(cutRows, QList<int>({roll::kPaperMargin + 5 * roll::lineHeight(),
                                   roll::kPaperMargin + 7 * roll::lineHeight()}));
}
