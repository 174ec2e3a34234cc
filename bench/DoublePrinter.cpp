// The recording double: it answers every call at once with success and logs it.
#include "PrinterUnderTest.h"
#include "RecordingLibrary.h"

namespace bench {

const char* printerName() {
    return "double";
}

void startPrinter() {
    recording::reset();
}

void openReceipt() {}

void tidyPrinter() {
    constexpr std::size_t kMaxLoggedCalls = 10000;
    if (recording::calls().size() > kMaxLoggedCalls) {
        recording::reset();
    }
}

}  // namespace bench
