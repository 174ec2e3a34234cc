// The cheque station: an endorsement waiting in it, and the cheques printed so far.
#pragma once

#include <cstdint>

namespace zavro::emu {

struct ChequeStation {
    bool endorsementReady = false;  // a cheque is in the station, face down, for its endorsement
    int line = 0;
    int column = 0;
    int orientation = 0;
    int endorsementLines = 0;
    std::int64_t chequesPrinted = 0;
    int lastBank = 1;

    bool operator==(const ChequeStation&) const = default;
};

}  // namespace zavro::emu
