// How the roll looks, on screen and in exports: thermal paper, a monospaced font, dashed cut lines.
#pragma once

#include <QColor>
#include <QFont>

namespace roll {

inline constexpr int kFontPixels = 14;
inline constexpr int kPaperMargin = 12;  // white paper on either side of the 48 columns
inline const QColor kPaper(0xFF, 0xFF, 0xFF);
inline const QColor kInk(0x20, 0x20, 0x20);
inline const QColor kBackground(0x3A, 0x3F, 0x44);
inline const QColor kCutLine(0x90, 0x90, 0x90);

QFont font();
// Pixels of the 48 columns plus the paper's margins, in `font`.
int paperWidth(const QFont& font);

}  // namespace roll
