/*
 * Lays the status fields out as one fixed-width text, so each field sits at a constant offset.
 */
#include "runtime/device/DeviceStatus.h"

#include "runtime/device/HexDigits.h"

namespace zavro::emu {

namespace {

void putDecimal2(char* out, int value) {
    // Clamped so both characters stay digits: 120 gives "99", -3 gives "00".
    const int clamped = value < 0 ? 0 : (value > 99 ? 99 : value);
    out[0] = static_cast<char>('0' + clamped / 10);
    out[1] = static_cast<char>('0' + clamped % 10);
}

}  // namespace

std::array<char, kStatusTextLength> formatStatusText(const DeviceStatus& fields) {
    std::array<char, kStatusTextLength> text{};
    putDecimal2(text.data(), fields.parameterStatus);
    putDecimal2(text.data() + 2, fields.fieldInError);
    // From here each field takes four characters, so the last one fills offsets 16 to 19.
    putHex4(text.data() + 4, fields.communication);
    putHex4(text.data() + 8, fields.printer);
    putHex4(text.data() + 12, fields.fiscal);
    putHex4(text.data() + 16, fields.execution);
    return text;
}

}  // namespace zavro::emu
