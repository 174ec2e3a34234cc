// UTF-8 text cut into characters (code points), for fixed-column screens like the customer display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zavro::emu {

// One entry per code point, each holding that code point's bytes.
std::vector<std::string> splitCells(std::string_view text);
std::string joinCells(const std::vector<std::string>& cells);

}  // namespace zavro::emu
