// The day's net sales per tax rate, as the two day-total queries answer them.
#pragma once

#include <cstdint>

namespace zavro::emu::exports {

// Writes into `out` the totals of the first `count` rates of `kind` (T ICMS, S ISS, A all, blank
// for T); extended adds each rate's kind and percentage.
std::int32_t answerRateTotals(const char16_t* kind, const char16_t* count, char16_t* out, bool extended);

}  // namespace zavro::emu::exports
