// The library a round-trip benchmark program is linked with, and how to bring it to the state
// in which the measured commands succeed. One implementation per library.
#pragma once

namespace bench {

// A short name for the figures: "double" or "emulator".
const char* printerName();
// Port open and fiscal day open; called once before the benchmarks.
void startPrinter();
// Cancels any open receipt and opens a new one, ready for sales.
void openReceipt();
// Called between timed calls; keeps the double's call log from growing without bound.
void tidyPrinter();

}  // namespace bench
