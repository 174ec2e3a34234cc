// The status query the refresh fuzzer passes instead of the library's: it answers from a
// script and fences the status text so any read past its 20 characters is caught.
#pragma once

#include <cstdint>
#include <span>

namespace fuzzing {

inline constexpr std::size_t kStatusLength = 20;

// What the next status query writes (exactly 20 bytes, NULs allowed) and returns.
void scriptStatusQuery(std::span<const std::uint8_t, kStatusLength> text, std::int32_t result);

// Writes the scripted 20 bytes into statusText, fences its terminator, returns the scripted result.
std::int32_t scriptedStatusQuery(char* statusText);

// Lifts the fence the last query put after the status text; call once the refresh is over.
void endStatusQuery();

}  // namespace fuzzing
