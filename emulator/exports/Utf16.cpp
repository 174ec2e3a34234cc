/*
 * Converts text between UTF-16 and UTF-8, in both directions by way of single code points. toUtf8
 * joins surrogate pairs before encoding, and toUtf16 gathers the bits of a byte sequence and
 * splits large code points into a pair again. Neither reports an error: a lone surrogate, a byte
 * that cannot start a sequence or a sequence cut off by the end becomes U+FFFD, and the conversion
 * goes on.
 */
#include "Utf16.h"

namespace zavro::emu::exports {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // The lead byte carries the top bits and each following byte six more: U+20AC becomes E2
        // 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
        return;
    }
    // Leaves a 20-bit value, ten bits for each surrogate: U+1F600 becomes 0xF600, which gives D83D
    // and DE00.
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

// Length of a UTF-8 sequence from its lead byte; 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    // Reached by continuation bytes, 0x80 to 0xBF, and by 0xF8 and above.
    return 0;
}

}  // namespace

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // falls to the other branch.
        if (isHigh(c) && i + 1 < text.size() && isLow(text[i + 1])) {
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low half was consumed with the high one; without this step it would come out
            // again as a replacement character.
            ++i;
        } else {
            appendUtf8(out, isHigh(c) || isLow(c) ? kReplacement : c);
        }
    }
    return out;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out += static_cast<char16_t>(kReplacement);
            // Moves on by one byte only, so reading can resume at the next valid lead byte. A text
            // that ends in E2 82 yields two replacement characters.
            ++i;
            continue;
        }
        // The mask strips the length marker from the lead byte: for three bytes it is 0xFF >> 4 =
        // 0x0F, so E2 leaves 2.
        char32_t cp = length == 1 ? lead : (lead & (0xFF >> (length + 1)));
        for (int k = 1; k < length; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        appendUtf16(out, cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace zavro::emu::exports
