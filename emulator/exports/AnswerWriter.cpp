/*
 * Measures a caller's buffer once by its run of blanks, then fits UTF-16 answers into it.
 */
#include "AnswerWriter.h"

#include "Utf16.h"

namespace zavro::emu::exports {

AnswerWriter::AnswerWriter(char16_t* buffer) : buffer_(buffer) {
    if (buffer_ == nullptr) {
        return;
    }
    // Three blanks and a NUL give a capacity of 3; writes stay below it, so the NUL survives.
    while (buffer_[capacity_] == u' ') {
        ++capacity_;
    }
}

bool AnswerWriter::write(std::string_view answer) {
    const std::u16string text = toUtf16(answer);
    if (buffer_ == nullptr || text.size() > capacity_) {
        return false;
    }
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        buffer_[i] = text[i];
    }
    for (; i < capacity_; ++i) {
        buffer_[i] = u' ';
    }
    return true;
}

}  // namespace zavro::emu::exports
