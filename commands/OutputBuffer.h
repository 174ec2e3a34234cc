// An output buffer for one library call: N blanks and a NUL, written in place by the library.
#pragma once

#include <QString>
#include <cstddef>
#include <vector>

class OutputBuffer {
  public:
    explicit OutputBuffer(std::size_t length) : characters_(length, u' ') { characters_.push_back(u'\0'); }

    char16_t* data() { return characters_.data(); }
    // All N characters as the library left them, NULs included.
    QString text() const {
        return QString::fromUtf16(characters_.data(), static_cast<qsizetype>(characters_.size() - 1));
    }

  private:
    std::vector<char16_t> characters_;
};
