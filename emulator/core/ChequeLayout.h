// Where a bank's cheque form takes each printed field, in the printer's units.
#pragma once

#include <vector>

namespace zavro::emu {

struct ChequeLayout {
    int bank = 0;
    int form = 1;                // 1 or 2: which parameter layout recorded it
    std::vector<int> positions;  // 6 numbers for form 1, 9 for form 2

    bool operator==(const ChequeLayout&) const = default;
};

}  // namespace zavro::emu
