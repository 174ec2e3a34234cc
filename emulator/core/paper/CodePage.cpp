#include "CodePage.h"

#include <algorithm>
#include <array>

namespace zavro::emu {

namespace {

constexpr char32_t kSoftHyphen = 0xAD;

// The characters Windows-1252 maps to bytes 0x80-0x9F (five of those bytes are unassigned), sorted.
constexpr std::array<char32_t, 27> kUpperHalfExtras{
    0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x0192, 0x02C6,
    0x02DC, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
    0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122,
};
static_assert(std::is_sorted(kUpperHalfExtras.begin(), kUpperHalfExtras.end()));

}  // namespace

bool printsOnTheRoll(char32_t c) {
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) {
        return c != kSoftHyphen;
    }
    return std::binary_search(kUpperHalfExtras.begin(), kUpperHalfExtras.end(), c);
}

}  // namespace zavro::emu
