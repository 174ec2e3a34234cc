#include "ScriptedStatusQuery.h"

#include <sanitizer/asan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#define ZAVRO_HAS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZAVRO_HAS_ASAN 1
#endif
#endif

namespace fuzzing {
namespace {

struct Script {
    // Heap block of exactly 20 bytes, so copying one byte too many from it is reported too.
    std::unique_ptr<char[]> text = std::make_unique<char[]>(kStatusLength);
    std::int32_t result = 0;
    char* fenced = nullptr;
};

Script& script() {
    static Script current;
    return current;
}

// Poisons the terminating NUL: the refresh may read the 20 characters and nothing after them.
void fenceTerminator(char* statusText) {
#ifdef ZAVRO_HAS_ASAN
    ASAN_POISON_MEMORY_REGION(statusText + kStatusLength, 1);
    if (__asan_address_is_poisoned(statusText + kStatusLength) == 0) {
        std::fputs("status text: cannot fence the terminator; the over-read check would be void\n", stderr);
        std::abort();
    }
#endif
    script().fenced = statusText;
}

}  // namespace

void scriptStatusQuery(std::span<const std::uint8_t, kStatusLength> text, std::int32_t result) {
    std::memcpy(script().text.get(), text.data(), kStatusLength);
    script().result = result;
}

void endStatusQuery() {
    if (script().fenced != nullptr) {
        ASAN_UNPOISON_MEMORY_REGION(script().fenced + kStatusLength, 1);
        script().fenced = nullptr;
    }
}

std::int32_t scriptedStatusQuery(char* statusText) {
    std::memcpy(statusText, script().text.get(), kStatusLength);
    fenceTerminator(statusText);
    return script().result;
}

}  // namespace fuzzing
