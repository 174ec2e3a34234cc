// The printer's single-byte code page, Windows-1252, where it differs from Latin-1: the program
// decodes the printer's bytes with it, and the emulator accepts only the characters it prints.
#pragma once

#include <array>

namespace zavro {

// Bytes 0x80-0x9F as Unicode. The five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 control of the same value; every other byte below 0x80 or above 0x9F is its own
// Latin-1 character.
inline constexpr std::array<char16_t, 32> kWindows1252HighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace zavro
