// The fields of the legal file: fixed widths, digits right-aligned with zeros, text left-aligned with
// blanks in plain ASCII, dates AAAAMMDD and times HHMMSS in the printer's local time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace zavro::emu::legal {

// The printer's text (UTF-8 of its code page) in plain ASCII, one character for each: accents
// dropped ("Feijão" is "Feijao"), typographic signs as their ASCII look-alikes, anything else a blank.
std::string ascii(std::string_view text);
// X: ASCII, cut or blank-filled to `width`.
std::string text(std::string_view value, std::size_t width);
// N: digits, zero-filled to `width`. A negative value is written as zero; one too wide for the field
// as all nines, the largest it can say.
std::string number(std::int64_t value, std::size_t width);
// N from a text that holds digits among other signs (a CNPJ as "11.222.333/0001-81"): its digits.
std::string digitsOf(std::string_view value, std::size_t width);
// D and H of a moment; blanks for 0, a moment never recorded.
std::string date(std::time_t when);
std::string time(std::time_t when);
// D of a calendar day kept as YYYYMMDD; blanks for 0, no day.
std::string day(std::int64_t yyyymmdd);

}  // namespace zavro::emu::legal
