// The checks `zavro-emu verify FILE` makes on a legal file: every record's length and fields, the
// records' order, the sums an accountant checks, and the EAD signature under the printer's public key.
#pragma once

#include <string>

namespace zavro::emu::tool {

struct LegalCheckResult {
    bool ok = false;
    std::size_t line = 0;  // the first line that fails, 0 when the file as a whole does
    std::string why;       // in Portuguese
};

LegalCheckResult checkLegalFile(const std::string& bytes, const std::string& publicPem);

}  // namespace zavro::emu::tool
