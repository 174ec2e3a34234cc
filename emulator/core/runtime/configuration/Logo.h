// The user's logo: a bitmap sent as hexadecimal text, printed at the top of documents when enabled.
#pragma once

#include <cstddef>
#include <string>

#include "model/CallResult.h"

namespace zavro::emu {

// The printer's logo memory: 4096 hexadecimal digits (2048 bytes).
inline constexpr std::size_t kMaxLogoDigits = 4096;

// The text must be non-empty pairs of hexadecimal digits, exactly `declaredLength` of them, and the
// quality "1" (normal) or "2" (high). Fields: 1 the text, 2 the length, 3 the quality.
CallResult checkLogo(const std::string& hex, int declaredLength, const std::string& quality);

}  // namespace zavro::emu
