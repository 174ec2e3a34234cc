// Chooses the status text the benchmark's stand-in status query answers with.
#pragma once

namespace bench {

void setStatusText(const char (&text)[21]);

}  // namespace bench
