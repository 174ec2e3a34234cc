/*
 * Decodes in one forward walk: the lead byte proposes a length, the bytes after it confirm it or
 * it drops to 1, and the value goes out as one or two UTF-16 units. No input is refused, and each
 * step consumes at least one byte, so the walk ends. codePoint relies on continuesSequence having
 * accepted the length first.
 */
#include "LooseUtf8.h"

#include <cstdint>

namespace fuzzing {
namespace {

// Bytes in a sequence led by this byte, or 1 when it leads none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        return 3;
    }
    if (lead >= 0xC0 && lead < 0xE0) {
        return 2;
    }
    return 1;
}

bool continuesSequence(std::string_view bytes, std::size_t from, std::size_t length) {
    if (from + length > bytes.size()) {
        return false;
    }
    for (std::size_t i = from + 1; i < from + length; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
            return false;
        }
    }
    return true;
}

std::uint32_t codePoint(std::string_view bytes, std::size_t from, std::size_t length) {
    // Indexed by length, hence the unused entry 0. For E2 82 AC the lead gives 2, then 0x82, then
    // 0x20AC.
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::uint32_t value = static_cast<unsigned char>(bytes[from]) & kLeadMask[length];
    for (std::size_t i = from + 1; i < from + length; ++i) {
        value = (value << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    return value;
}

void append(std::u16string& text, std::uint32_t value) {
    // Overlong zeros such as C0 80 land here too, not just a plain NUL byte.
    if (value == 0) {
        text += u'\uFFFD';
    } else if (value < 0x10000) {
        text += static_cast<char16_t>(value);
    } else {
        // U+1F600 has offset 0xF600 and becomes D83D DE00. An F4 lead can reach 0x13FFFF; the mask
        // keeps the offset to 20 bits so both halves stay in the surrogate ranges.
        const std::uint32_t offset = (value - 0x10000) & 0xFFFFF;
        text += static_cast<char16_t>(0xD800 + (offset >> 10));
        text += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    }
}

}  // namespace

std::u16string decodeLooseUtf8(std::string_view bytes) {
    std::u16string text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t length = sequenceLength(static_cast<unsigned char>(bytes[i]));
        if (!continuesSequence(bytes, i, length)) {
            length = 1;
        }
        append(text, length == 1 ? static_cast<unsigned char>(bytes[i]) : codePoint(bytes, i, length));
        i += length;
    }
    return text;
}

}  // namespace fuzzing
