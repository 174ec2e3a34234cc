// Turns fuzzer bytes into UTF-16 texts that can hold anything a caller might pass:
// any code point, lone surrogates included, and NUL-free so the text is one argument.
#pragma once

#include <string>
#include <string_view>

namespace fuzzing {

// Decodes UTF-8 without validating: surrogates and overlong forms come through as they are,
// a byte that starts no sequence stands for itself, and NUL becomes U+FFFD.
std::u16string decodeLooseUtf8(std::string_view bytes);

}  // namespace fuzzing
