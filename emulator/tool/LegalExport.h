// zavro-emu export --legal: the printer's memory in the legal layout, written to a file of the host.
#pragma once

#include <string>
#include <vector>

namespace zavro::emu::tool {

// "--legal FILE [--from YYYY-MM-DD --to YYYY-MM-DD]": 0 written, 1 refused or failed, 2 usage.
int exportLegal(const std::vector<std::string>& args);

}  // namespace zavro::emu::tool
