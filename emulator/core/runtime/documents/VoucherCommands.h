// The credit/debit voucher (CCD) for a card payment of the last receipt: issue, instalments, copies,
// reversal.
#pragma once

#include <cstdint>

#include "model/CallResult.h"
#include "runtime/device/Change.h"

namespace zavro::emu::voucher {

struct VoucherRequest {
    int method = 0;
    std::int64_t cents = 0;
    int instalments = 1;
};

inline constexpr int kMaxInstalments = 24;

CallResult open(Change& change, const VoucherRequest& request);
// Closes the open voucher or reversal.
CallResult close(Change& change);
CallResult newInstalment(Change& change);
// A second copy, or a reprint: each once, and only right after the voucher.
CallResult newCopy(Change& change);
CallResult reprint(Change& change);
// Opens the reversal of the voucher issued last, named by its COO and data.
CallResult reverse(Change& change, const VoucherRequest& request, std::int64_t voucherCoo);

}  // namespace zavro::emu::voucher
