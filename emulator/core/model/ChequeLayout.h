// Where a bank's cheque form takes each printed field, in the printer's units.
#pragma once

#include <string>
#include <vector>

namespace zavro::emu {

struct ChequeLayout {
    int bank = 0;
    int form = 1;                // 1 or 2: which parameter layout recorded it
    std::vector<int> positions;  // 6 numbers for form 1, 9 for form 2

    bool operator==(const ChequeLayout&) const = default;
};

// The positions as the store keeps them: "10,20,30".
std::string positionsText(const std::vector<int>& positions);
std::vector<int> positionsFromText(const std::string& text);

}  // namespace zavro::emu
