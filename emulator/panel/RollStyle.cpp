/*
 * Builds the fixed-pitch font at a set pixel size and measures the paper from it, so the on-screen
 * roll and the exports share one width.
 */
#include "RollStyle.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include "runtime/paper/TapeLayout.h"

namespace roll {

QFont font() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(kFontPixels);
    return font;
}

int paperWidth(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QString(static_cast<qsizetype>(zavro::emu::kTapeColumns), u'M')) +
           2 * kPaperMargin;
}

}  // namespace roll
