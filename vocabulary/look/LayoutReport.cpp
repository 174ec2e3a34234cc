/*
 * Writes each finding to its stream as it arrives and counts the faults, so finish() comes last,
 * turning the count into the exit code.
 */
#include "LayoutReport.h"

#include <QFontInfo>

#include "ClippedLabels.h"

void LayoutReport::font(const QString& part, const QFont& font) {
    // QFontInfo gives the face the system matched, which may differ from the family requested.
    const QFontInfo drawn(font);
    out_ << QStringLiteral("Fonte %1: %2, %3 px\n")
                .arg(part, drawn.family())
                .arg(drawn.pixelSize())
                .toStdString();
    if (drawn.fixedPitch()) {
        fault(QStringLiteral("Fonte de largura fixa %1: %2").arg(part, drawn.family()));
    }
}

void LayoutReport::labels(const QWidget& root) {
    for (const QString& line : clippedLabels(root)) {
        errors_ << "Rótulo cortado: " << line.toStdString() << '\n';
        ++clippedLabels_;
        ++faults_;
    }
}

void LayoutReport::fault(const QString& line) {
    errors_ << line.toStdString() << '\n';
    ++faults_;
}

int LayoutReport::finish() {
    // Looks at labels alone: one fixed-pitch font and no clipped label prints this line, yet
    // returns 1.
    if (clippedLabels_ == 0) {
        out_ << "Nenhum rótulo cortado.\n";
    }
    out_.flush();
    errors_.flush();
    return faults_ == 0 ? 0 : 1;
}
