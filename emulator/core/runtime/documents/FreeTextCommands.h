// Free text inside a management report or a credit/debit voucher.
#pragma once

#include <string>
#include <vector>

#include "model/CallResult.h"
#include "runtime/device/Change.h"

namespace zavro::emu::freetext {

// Prints each caller line as renderFreeLine() lays it out; refused outside those documents.
CallResult print(Change& change, const std::vector<std::string>& callerLines);

}  // namespace zavro::emu::freetext
