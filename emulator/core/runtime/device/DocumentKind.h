// Which kind of document took a new COO, told by the counters it moved.
#pragma once

#include <string>

#include "model/Counters.h"

namespace zavro::emu {

// "CF" fiscal receipt, "CN" cancellation of the last receipt, "LX" X reading, "RZ" Z reduction,
// "RG" management report, "CC" credit/debit voucher, "NF" any other non-fiscal document.
std::string documentKind(const Counters& before, const Counters& after);

}  // namespace zavro::emu
