/*
 * Holds one status text, twenty zeros until setStatusText() replaces it, which each query copies
 * out without its terminator.
 */
#include "FixedStatusQuery.h"

#include <cstring>

namespace bench {
namespace {

char gStatusText[21] = "00000000000000000000";

}  // namespace

void setStatusText(const char (&text)[21]) {
    std::memcpy(gStatusText, text, sizeof gStatusText);
}

std::int32_t answerFixedStatus(char* statusText) {
    std::memcpy(statusText, gStatusText, 20);
    return 0;
}

}  // namespace bench
