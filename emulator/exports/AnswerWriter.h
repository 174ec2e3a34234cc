// A caller's output buffer: N blanks and a NUL. Its size is measured, never assumed.
#pragma once

#include <cstddef>
#include <string_view>

namespace zavro::emu::exports {

class AnswerWriter {
  public:
    // Measures N as the run of blanks the caller provided; a null pointer gives an invalid buffer.
    explicit AnswerWriter(char16_t* buffer);

    bool valid() const { return buffer_ != nullptr; }
    std::size_t capacity() const { return capacity_; }

    // Writes the answer from the start and blanks the rest of the N characters; false, writing nothing,
    // when it does not fit.
    bool write(std::string_view answer);

  private:
    char16_t* buffer_;
    std::size_t capacity_ = 0;
};

}  // namespace zavro::emu::exports
