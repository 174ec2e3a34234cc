// A 16-bit word as four upper-case hexadecimal digits, the way the status text, the last-outcome
// record and the control tool's report write it.
#pragma once

#include <cstdint>
#include <string>

namespace zavro::emu {

// Writes the four digits at `out`, with no terminator.
inline void putHex4(char* out, std::uint16_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (int i = 3; i >= 0; --i) {
        out[i] = kDigits[value & 0xFU];
        value = static_cast<std::uint16_t>(value >> 4);
    }
}

inline std::string hex4(std::uint16_t value) {
    std::string text(4, '0');
    putHex4(text.data(), value);
    return text;
}

}  // namespace zavro::emu
