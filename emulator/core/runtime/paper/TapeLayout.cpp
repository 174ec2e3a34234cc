/*
 * Fits text to the 48-column tape and formats amounts, quantities and times for it. Width is
 * counted by skipping UTF-8 continuation bytes, and fitColumns cuts by the same count. The
 * unsigned subtractions in centred and leftRight rely on that: text is fitted first, so its width
 * can't exceed the columns it is taken from.
 */
#include "runtime/paper/TapeLayout.h"

#include "model/PrinterZone.h"

namespace zavro::emu {

namespace {

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string groupThousands(std::int64_t whole) {
    std::string digits = std::to_string(whole);
    // Working from the right keeps the positions still to come valid: 1234567 becomes 1234.567,
    // then 1.234.567. Stopping at zero keeps 123 from getting a leading dot.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<std::size_t>(i), ".");
    }
    return digits;
}

std::string twoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text) {
        width += continuationByte(c) ? 0 : 1;
    }
    return width;
}

std::string fitColumns(std::string_view text, std::size_t columns) {
    std::size_t width = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        // The limit is tested only where a character starts, so the remaining bytes of the last
        // character kept still go with it.
        if (!continuationByte(text[end])) {
            if (width == columns) {
                break;
            }
            ++width;
        }
        ++end;
    }
    return std::string(text.substr(0, end));
}

std::string centred(std::string_view text) {
    std::string fitted = fitColumns(text);
    // An odd spare column falls on the right: 11 characters leave 37, so the margin is 18.
    const std::size_t margin = (kTapeColumns - displayWidth(fitted)) / 2;
    return std::string(margin, ' ') + fitted;
}

std::string leftRight(std::string_view left, std::string_view right) {
    const std::string rightPart = fitColumns(right);
    // The right side is fitted first and wins the space. The left gets the rest less one column,
    // so a blank stays between them: a right side of 10 leaves 38, and the left is cut to 37.
    const std::size_t room = kTapeColumns - displayWidth(rightPart);
    const std::string leftPart = fitColumns(left, room > 0 ? room - 1 : 0);
    const std::size_t gap = kTapeColumns - displayWidth(leftPart) - displayWidth(rightPart);
    return leftPart + std::string(gap, ' ') + rightPart;
}

std::string separator(char fill) {
    return std::string(kTapeColumns, fill);
}

std::string formatMoney(std::int64_t cents) {
    const bool negative = cents < 0;
    // The sign comes off before dividing, so it is not repeated in the decimals: -123456 splits
    // into 1234 and 56 and gives "-1.234,56".
    const std::int64_t magnitude = negative ? -cents : cents;
    return (negative ? "-" : "") + groupThousands(magnitude / 100) + "," + twoDigits(magnitude % 100);
}

std::string formatQuantity(std::int64_t milli) {
    const std::int64_t fraction = milli % 1000;
    // The fraction is padded to three digits: 1050 leaves 50 and gives "1,050", while 5 gives
    // "0,005".
    return std::to_string(milli / 1000) + "," + (fraction < 100 ? "0" : "") + (fraction < 10 ? "0" : "") +
           std::to_string(fraction);
}

std::string formatDateTime(std::time_t when) {
    const std::tm local = printerLocalTime(when);
    return twoDigits(local.tm_mday) + "/" + twoDigits(local.tm_mon + 1) + "/" +
           std::to_string(local.tm_year + 1900) + " " + twoDigits(local.tm_hour) + ":" +
           twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec);
}

}  // namespace zavro::emu
