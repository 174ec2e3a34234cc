// Cash taken out of the drawer (sangria) and put in as change fund (fundo de troco), and moving part
// of a paid amount from one payment method to another.
#pragma once

#include <cstdint>

#include "model/CallResult.h"
#include "runtime/device/Change.h"

namespace zavro::emu::cash {

// The monetary totalizers these documents add to.
inline constexpr int kWithdrawalTotalizer = 1;
inline constexpr int kChangeFundTotalizer = 2;

CallResult withdraw(Change& change, std::int64_t cents);
CallResult addChangeFund(Change& change, std::int64_t cents);
// Moves `cents` kept by method `from` to method `to` on the last fiscal receipt, while it is the
// last document.
CallResult movePayment(Change& change, int from, int to, std::int64_t cents);

}  // namespace zavro::emu::cash
