/*
 * Turns values into the fixed-width columns of the legal file. Text is decoded from UTF-8 one code
 * point at a time and mapped to one ASCII character each, so cutting and padding count characters,
 * not bytes. Numbers, dates and times share one zero-filling helper, and a moment is first reduced
 * to a calendar day so that both kinds of date come out alike. The functions hold no state and can
 * be called in any order.
 */
#include "runtime/reports/LegalFields.h"

#include <string_view>

#include "model/ClockDigits.h"
#include "model/PrinterZone.h"

namespace zavro::emu::legal {

namespace {

// U+00C0 to U+00FF, letter by letter, without their accents.
constexpr std::string_view kLatinLetters = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";

// The signs of U+00A0 to U+00BF that have an ASCII look-alike.
char latinSign(char32_t c) {
    switch (c) {
        case 0xAA:
            return 'a';
        case 0xBA:
            return 'o';
        case 0xB2:
            return '2';
        case 0xB3:
            return '3';
        case 0xB9:
            return '1';
        case 0xAB:
        case 0xBB:
            return '"';
        case 0xB7:
            return '.';
        default:
            return ' ';
    }
}

// What Windows-1252 puts at 0x80-0x9F.
char windowsSign(char32_t c) {
    switch (c) {
        case 0x20AC:
            return 'E';
        case 0x201A:
            return ',';
        case 0x0192:
            return 'f';
        case 0x201E:
        case 0x201C:
        case 0x201D:
            return '"';
        case 0x2026:
            return '.';
        case 0x2020:
        case 0x2021:
            return '+';
        case 0x02C6:
            return '^';
        case 0x2030:
            return '%';
        case 0x0160:
            return 'S';
        case 0x0161:
            return 's';
        case 0x2039:
            return '<';
        case 0x203A:
            return '>';
        case 0x0152:
            return 'O';
        case 0x0153:
            return 'o';
        case 0x017D:
            return 'Z';
        case 0x017E:
            return 'z';
        case 0x2018:
        case 0x2019:
            return '\'';
        case 0x2022:
            return '*';
        case 0x2013:
        case 0x2014:
            return '-';
        case 0x02DC:
            return '~';
        case 0x2122:
            return 'T';
        case 0x0178:
            return 'Y';
        default:
            return ' ';
    }
}

// Control characters, 0x7F and 0x80 to 0x9F match no case in windowsSign and become blanks, so a
// line break inside a text cannot split a record in two.
char asciiOf(char32_t c) {
    if (c >= 0x20 && c < 0x7F) {
        return static_cast<char>(c);
    }
    if (c >= 0xC0 && c <= 0xFF) {
        // The range test above keeps the index within the 64 letters: U+00E3 gives 35, an 'a'.
        return kLatinLetters[c - 0xC0];
    }
    return c >= 0xA0 && c < 0xC0 ? latinSign(c) : windowsSign(c);
}

// The code point starting at `at`, and where the next one starts; a stray byte is a character of its own.
char32_t nextCodePoint(std::string_view s, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(s[at++]);
    // The lead byte tells how many bytes follow, and the shifted mask strips its length bits. For
    // C3 A3, extra is 1, the mask 0x1F leaves 3, and 3 * 64 + 0x23 is U+00E3.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    // Stops at the end or at a byte that is no continuation, leaving that byte to the next call.
    // The lead is already consumed, so the loop in ascii moves on even through broken text.
    for (int i = 0; i < extra && at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80; ++i) {
        c = (c << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
    }
    return c;
}

// Expects a value of zero or more, since a minus sign would be counted and padded as a digit. In
// width 3, 7 gives "007" and 1000 gives "999".
std::string digits(std::int64_t value, std::size_t width) {
    std::string out = std::to_string(value);
    if (out.size() > width) {
        return std::string(width, '9');
    }
    return std::string(width - out.size(), '0') + out;
}

}  // namespace

std::string ascii(std::string_view value) {
    std::string out;
    for (std::size_t at = 0; at < value.size();) {
        out += asciiOf(nextCodePoint(value, at));
    }
    return out;
}

std::string text(std::string_view value, std::size_t width) {
    std::string out = ascii(value);
    // Cut after the conversion, so a two-byte letter takes one column and is never halved.
    out.resize(width, ' ');
    return out;
}

std::string number(std::int64_t value, std::size_t width) {
    return digits(value < 0 ? 0 : value, width);
}

std::string digitsOf(std::string_view value, std::size_t width) {
    std::string only;
    for (const char c : value) {
        if (c >= '0' && c <= '9') {
            only += c;
        }
    }
    // Too many digits lose their leading ones: "12-345" in width 4 is "2345". A text without
    // digits becomes zeros.
    if (only.size() >= width) {
        return only.substr(only.size() - width);
    }
    return std::string(width - only.size(), '0') + only;
}

std::string date(std::time_t when) {
    return when == 0 ? std::string(8, ' ') : day(calendarDay(when));
}

std::string time(std::time_t when) {
    if (when == 0) {
        return std::string(6, ' ');
    }
    const std::tm local = printerLocalTime(when);
    return digits(local.tm_hour, 2) + digits(local.tm_min, 2) + digits(local.tm_sec, 2);
}

std::string day(std::int64_t yyyymmdd) {
    return yyyymmdd == 0 ? std::string(8, ' ') : digits(yyyymmdd, 8);
}

}  // namespace zavro::emu::legal
