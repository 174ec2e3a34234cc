// The status query the refresh fuzzer links instead of a printer library: it answers
// from a script and fences the status text so any read past its 20 characters is caught.
#pragma once

#include <cstdint>
#include <span>

namespace fuzzing {

inline constexpr std::size_t kStatusLength = 20;

// What the next status query writes (exactly 20 bytes, NULs allowed) and returns.
void scriptStatusQuery(std::span<const std::uint8_t, kStatusLength> text, std::int32_t result);

// Lifts the fence the last query put after the status text; call once the refresh is over.
void endStatusQuery();

}  // namespace fuzzing
