// Conversions between the callers' UTF-16 texts and the UTF-8 the printer model keeps.
#pragma once

#include <string>
#include <string_view>

namespace zavro::emu::exports {

// Unpaired surrogates become U+FFFD rather than failing the call.
std::string toUtf8(std::u16string_view text);
std::u16string toUtf16(std::string_view text);

}  // namespace zavro::emu::exports
