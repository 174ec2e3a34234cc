// Free text as the printer lays it on the 48-column roll: line breaks, wrapping, bold and underline.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zavro::emu {

// "a\r\nb", "a\nb" and "a\rb" are two lines each.
std::vector<std::string> splitTextLines(std::string_view text);

// One caller line on the tape. "<AN>" at its start prints it bold, shown as **text**; "<AS>" at its start
// underlines it, shown as a line of '-' under its characters (blanks under leading blanks). Both may be
// given, in either order. Longer lines wrap at 48 columns; markers elsewhere print as they are.
std::vector<std::string> renderFreeLine(std::string_view line);

}  // namespace zavro::emu
