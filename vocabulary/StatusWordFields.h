// Where the two-bit fields sit in the status words. A field's value is its
// high bit read as 2 plus its low bit read as 1.
#pragma once

#include <cstdint>

struct StatusWordField {
    std::uint16_t highBit;
    std::uint16_t lowBit;

    // The field's bits for one of its values, 0 to 3.
    constexpr std::uint16_t bits(unsigned value) const {
        return static_cast<std::uint16_t>(((value & 2U) != 0 ? highBit : 0U) |
                                          ((value & 1U) != 0 ? lowBit : 0U));
    }
};

// The printer-status word's station (PrinterWord.def).
inline constexpr StatusWordField kStationField{0x0400, 0x0200};
// The fiscal-status word's mode and fiscal memory (FiscalWord.def).
inline constexpr StatusWordField kFiscalModeField{0x8000, 0x4000};
inline constexpr StatusWordField kFiscalMemoryField{0x0800, 0x0400};
