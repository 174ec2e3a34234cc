/*
 * Parses in a fixed order: cut at the first NUL, skip blanks, take one sign, let a prefix choose
 * the base, then add up the digits. Each failure throws with the whole text as it was passed in.
 */
#include "status/StrToInt.h"

#include <limits>

#include "status/EConvertError.h"

namespace {

int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    // 99 exceeds both bases, so the caller's digit check rejects the character.
    return 99;
}

QStringView upToFirstNul(QStringView text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

// Length of the hexadecimal prefix at the start of text, 0 when there is none.
qsizetype hexPrefixLength(QStringView text) {
    if (text.startsWith(u'$') || text.startsWith(u'x') || text.startsWith(u'X'))
        return 1;
    if (text.startsWith(u"0x") || text.startsWith(u"0X"))
        return 2;
    return 0;
}

}  // namespace

std::int32_t StrToInt(QStringView text) {
    QStringView rest = upToFirstNul(text);
    while (rest.startsWith(u' '))
        rest = rest.mid(1);
    bool negative = false;
    if (rest.startsWith(u'+') || rest.startsWith(u'-')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    const qsizetype prefix = hexPrefixLength(rest);
    const int base = prefix > 0 ? 16 : 10;
    rest = rest.mid(prefix);
    // Empty text, blanks alone, a lone sign and a bare "$" all end here.
    if (rest.isEmpty())
        throw EConvertError(text.toString());

    // Hexadecimal texts may use all 32 bits; decimal ones must fit the signed range.
    const std::int64_t limit = base == 16 ? std::numeric_limits<std::uint32_t>::max()
                                          : std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
    std::int64_t value = 0;
    for (QChar c : rest) {
        const int digit = digitValue(c);
        if (digit >= base)
            throw EConvertError(text.toString());
        value = value * base + digit;
        // Checking after each digit keeps the 64-bit value from overflowing. In decimal,
        // "2147483648" throws but "-2147483648" passes, as the sign raises the limit by one.
        if (value > limit)
            throw EConvertError(text.toString());
    }
    // The unsigned step keeps the low 32 bits, so "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? -value : value));
}
