// What the print head can print: the printable characters of its single-byte code page, Windows-1252.
#pragma once

namespace zavro::emu {

// True for a character that prints in one column of the roll: 0x20-0x7E, the letters and signs that
// Windows-1252 puts at 0x80-0x9F (the euro, typographic quotes, dashes...) and 0xA0-0xFF except the
// soft hyphen, which is invisible. Control characters, layout characters (U+0085, U+2028, U+2029),
// direction marks (U+202E) and everything outside the code page are not.
bool printsOnTheRoll(char32_t c);

}  // namespace zavro::emu
