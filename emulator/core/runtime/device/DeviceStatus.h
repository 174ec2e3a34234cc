// The 20-character status text: parameter status, field in error and four hexadecimal words.
#pragma once

#include <array>
#include <cstdint>

namespace zavro::emu {

struct DeviceStatus {
    int parameterStatus = 0;  // 0..99
    int fieldInError = 0;     // 0..99, "00" when none
    std::uint16_t communication = 0;
    std::uint16_t printer = 0;
    std::uint16_t fiscal = 0;
    std::uint16_t execution = 0;
};

inline constexpr std::size_t kStatusTextLength = 20;

// Decimal for the first two fields, upper-case hexadecimal for the four words; no terminator.
std::array<char, kStatusTextLength> formatStatusText(const DeviceStatus& fields);

}  // namespace zavro::emu
