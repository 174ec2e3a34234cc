/*
 * Decodes byte by byte: 0x80-0x9F go through the shared table, the others keep their value.
 */
#include "text/Windows1252.h"

#include "vocabulary/CodePageTable.h"

namespace {

char16_t toUnicode(unsigned char byte) {
    // 0x80 reads entry 0, the euro sign 0x20AC, and 0x9F reads entry 31, the last.
    if (byte >= 0x80 && byte <= 0x9F) {
        return zavro::kWindows1252HighBlock[byte - 0x80];
    }
    return byte;
}

}  // namespace

QString fromWindows1252(const char* bytes, std::size_t length) {
    QString text;
    text.reserve(static_cast<qsizetype>(length));
    for (std::size_t i = 0; i < length; ++i) {
        text.append(QChar(toUnicode(static_cast<unsigned char>(bytes[i]))));
    }
    return text;
}
