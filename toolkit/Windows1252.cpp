/*
 * Turns Windows-1252 bytes into UTF-16, one character for each byte, with the table for 0x80-0x9F
 * held here.
 */
#include "Windows1252.h"

#include <array>

namespace {

// 0x80-0x9F differ from Latin-1; the five unassigned bytes map to the same C1 control.
constexpr std::array<char16_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t toUnicode(unsigned char byte) {
    // 0x85 reads entry 5, the ellipsis 0x2026; 0x41 and 0xE7 skip the table, as their values are
    // already their code points.
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControlBlock[byte - 0x80];
    }
    return byte;
}

}  // namespace

QString fromWindows1252(const char* bytes, std::size_t length) {
    QString text;
    text.reserve(static_cast<qsizetype>(length));
    // The length ends the loop, not a NUL, and a length of 0 gives an empty text.
    for (std::size_t i = 0; i < length; ++i) {
        text.append(QChar(toUnicode(static_cast<unsigned char>(bytes[i]))));
    }
    return text;
}
