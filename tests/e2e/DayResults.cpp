/*
 * Hands two texts from one test process to the next through a UTF-8 file, one per line with the
 * grand total first, so neither may contain a line break.
 */
#include "DayResults.h"

#include <QFile>
#include <QStringList>

namespace {

QString handoffFile() {
    return QStringLiteral(ZAVRO_E2E_HANDOFF_FILE);
}

}  // namespace

bool DayResults::save() const {
    QFile file(handoffFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray lines = (grandTotal + u'\n' + counters + u'\n').toUtf8();
    return file.write(lines) == lines.size();
}

std::optional<DayResults> DayResults::load() {
    QFile file(handoffFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // A complete file splits into three parts, the last one empty.
    if (lines.size() < 2)
        return std::nullopt;
    return DayResults{lines[0], lines[1]};
}
