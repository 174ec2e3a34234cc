#include "app/LayoutCheck.h"

#include <QFontInfo>
#include <QWidget>

#include "toolkit/ClippedLabels.h"

int reportClippedLabels(const QWidget& window, std::ostream& out, std::ostream& errors) {
    const QFontInfo font(window.font());
    out << "Fonte da janela: " << font.family().toStdString() << ", " << font.pixelSize() << " px\n";
    const QStringList clipped = clippedLabels(window);
    for (const QString& line : clipped) {
        errors << "Rótulo cortado: " << line.toStdString() << '\n';
    }
    if (clipped.isEmpty()) {
        out << "Nenhum rótulo cortado.\n";
    }
    out.flush();
    return clipped.isEmpty() ? 0 : 1;
}
