// Checks the raw arguments of one call and remembers the first one at fault.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/CallResult.h"

namespace zavro::emu::exports {

// Longer texts are refused: no command of the printer takes more, and it bounds every read.
inline constexpr std::size_t kMaxTextLength = 4096;

class Arguments {
  public:
    // A text argument as UTF-8; reads up to its NUL and never further. Null pointer: parameter status 1.
    // A character the printer cannot print (not a printable Windows-1252 character: controls, line and
    // paragraph separators, direction marks, anything outside the code page) is refused with 020A: no
    // text may move the paper, forge or reorder a line, reach a terminal or take more than one column.
    std::string text(int field, const char16_t* value);
    // Free lines to print: as text(), but CR LF, a lone LF and a lone CR are line breaks.
    std::string lines(int field, const char16_t* value);
    // As text(), and also refuses an empty text (parameter status 6).
    std::string required(int field, const char16_t* value);
    // An integer that must lie in [low, high].
    int number(int field, std::int32_t value, int low, int high, ExecutionCode invalid);

    void fail(const CallResult& failure);
    bool ok() const { return !failure_.has_value(); }
    const CallResult& failure() const { return *failure_; }

  private:
    std::string read(int field, const char16_t* value, bool lineBreaks);

    std::optional<CallResult> failure_;
};

}  // namespace zavro::emu::exports
