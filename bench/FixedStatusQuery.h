// The status query the refresh benchmark passes instead of the library's: it answers at once
// with the status text the benchmark chose, so only the refresh itself is timed.
#pragma once

#include <cstdint>

namespace bench {

void setStatusText(const char (&text)[21]);

// Copies the chosen text into statusText and succeeds.
std::int32_t answerFixedStatus(char* statusText);

}  // namespace bench
