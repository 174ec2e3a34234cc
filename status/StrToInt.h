// Converts a field of the status text to an integer, or throws EConvertError.
// Accepted: leading blanks, one sign, then decimal digits or a hexadecimal prefix
// ("$", "x", "X", "0x", "0X") and hexadecimal digits; the text ends at its last
// character or at its first NUL, right after the last digit.
#pragma once

#include <QStringView>
#include <cstdint>

std::int32_t StrToInt(QStringView text);
