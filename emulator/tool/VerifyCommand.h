// zavro-emu verify: the whole memory checked, row by row, read only.
#pragma once

#include <string>
#include <vector>

namespace zavro::emu::tool {

int verify(const std::vector<std::string>& args);

}  // namespace zavro::emu::tool
