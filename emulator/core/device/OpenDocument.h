// The document the printer has open; the values are the document field of the fiscal word.
#pragma once

#include <cstdint>

namespace zavro::emu {

enum class OpenDocument : std::uint8_t {
    None = 0,
    FiscalReceipt = 1,
    CreditDebitVoucher = 2,
    VoucherReversal = 3,
    ManagementReport = 4,
    NonFiscalReceipt = 8,
    ChequeOrAuthentication = 9,
};

}  // namespace zavro::emu
