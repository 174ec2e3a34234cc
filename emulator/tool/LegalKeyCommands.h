// zavro-emu key and zavro-emu verify FILE: the printer's public key, and the check of a legal file
// against it.
#pragma once

#include <string>
#include <vector>

namespace zavro::emu::tool {

// No arguments: the public key (PEM) on standard output. 0 shown, 1 failed, 2 usage.
int showKey(const std::vector<std::string>& args);

// "FILE": its layout, its sums and its signature; 0 when all hold, 1 naming the first line that
// fails, 2 usage.
int verifyLegalFile(const std::vector<std::string>& args);

}  // namespace zavro::emu::tool
