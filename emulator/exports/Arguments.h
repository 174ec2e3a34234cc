// Checks the raw arguments of one call and remembers the first one at fault.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "CallResult.h"

namespace zavro::emu::exports {

// Longer texts are refused: no command of the printer takes more, and it bounds every read.
inline constexpr std::size_t kMaxTextLength = 4096;

class Arguments {
  public:
    // A text argument as UTF-8; reads up to its NUL and never further. Null pointer: parameter status 1.
    std::string text(int field, const char16_t* value);
    // As text(), and also refuses an empty text (parameter status 6).
    std::string required(int field, const char16_t* value);
    // An integer that must lie in [low, high].
    int number(int field, std::int32_t value, int low, int high, ExecutionCode invalid);

    void fail(const CallResult& failure);
    bool ok() const { return !failure_.has_value(); }
    const CallResult& failure() const { return *failure_; }

  private:
    std::optional<CallResult> failure_;
};

}  // namespace zavro::emu::exports
