// Conversion of single-byte Windows-1252 text, the printer's code page, to UTF-16.
#pragma once

#include <QString>
#include <cstddef>

// Every byte becomes one character, NUL included, so field positions are kept.
QString fromWindows1252(const char* bytes, std::size_t length);
