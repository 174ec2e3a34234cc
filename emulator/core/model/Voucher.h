// The credit/debit voucher (CCD) issued last, with what may still be printed from it.
#pragma once

#include <cstdint>

namespace zavro::emu {

struct Voucher {
    bool issued = false;
    std::int64_t coo = 0;         // the voucher's own COO (its first instalment)
    std::int64_t latestCoo = 0;   // the latest piece printed for it: copies come right after it
    std::int64_t receiptCoo = 0;  // the fiscal receipt whose payment it documents
    int method = 0;               // payment-method number
    std::int64_t cents = 0;
    int instalments = 1;
    int instalmentsPrinted = 0;
    bool copyPrinted = false;
    bool reprinted = false;
    bool reversed = false;

    bool operator==(const Voucher&) const = default;
};

}  // namespace zavro::emu
