/*
 * Packs the device status into fixed-width text: two decimal fields of two digits, then four words
 * of four hex digits, at offsets 0, 2, 4, 8, 12 and 16.
 */
#include "DeviceStatus.h"

namespace zavro::emu {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void putDecimal2(char* out, int value) {
    // Clamping keeps the field two digits wide: 120 is written as "99" and -1 as "00".
    const int clamped = value < 0 ? 0 : (value > 99 ? 99 : value);
    out[0] = static_cast<char>('0' + clamped / 10);
    out[1] = static_cast<char>('0' + clamped % 10);
}

void putHex4(char* out, std::uint16_t value) {
    // Fills from the right, lowest four bits first, so 0x00C4 becomes "00C4".
    for (int i = 3; i >= 0; --i) {
        out[i] = kHexDigits[value & 0xF];
        value = static_cast<std::uint16_t>(value >> 4);
    }
}

}  // namespace

std::array<char, kStatusTextLength> formatStatusText(const DeviceStatus& fields) {
    std::array<char, kStatusTextLength> text{};
    putDecimal2(text.data(), fields.parameterStatus);
    putDecimal2(text.data() + 2, fields.fieldInError);
    putHex4(text.data() + 4, fields.communication);
    putHex4(text.data() + 8, fields.printer);
    putHex4(text.data() + 12, fields.fiscal);
    putHex4(text.data() + 16, fields.execution);
    return text;
}

}  // namespace zavro::emu
