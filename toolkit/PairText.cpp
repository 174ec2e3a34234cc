#include "toolkit/PairText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A pair starts with a name of letters and digits, beginning with a letter, and a colon.
qsizetype nameLength(const QString& word) {
    static const QRegularExpression name(QStringLiteral("^\\p{L}[\\p{L}\\p{N}_]*:"));
    const QRegularExpressionMatch match = name.match(word);
    return match.hasMatch() ? match.capturedLength() : 0;
}

// A word joiner after each colon of a pair, so no line breaks between a name and its value.
QString joined(const QString& word) {
    QString result = word;
    for (qsizetype at = result.indexOf(u':'); at >= 0 && at + 1 < result.size();
         at = result.indexOf(u':', at + 2)) {
        result.insert(at + 1, QChar(0x2060));
    }
    return result;
}

QString lineWithPairsKept(const QString& line) {
    const QStringList words = line.split(u' ');
    QString shown;
    bool inPair = false;
    bool bareName = false;  // the previous word was a name alone ("Dados:"): its value follows
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        const qsizetype name = nameLength(word);
        const bool startsPair = name > 0 && !bareName;
        if (i > 0) {
            shown += inPair && !startsPair ? QChar(QChar::Nbsp) : QChar(u' ');
        }
        shown += name > 0 || inPair ? joined(word) : word;
        inPair = inPair || name > 0;
        bareName = name > 0 && name == word.size();
    }
    return shown;
}

}  // namespace

QString unbrokenPairs(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
    }
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
        line = lineWithPairsKept(line);
    }
    return lines.join(u'\n');
}
