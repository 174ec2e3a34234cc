// The 56 fiscal report and query items as the tests expect them: call, arguments, panel name, boxes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ExpectedArgument.h"
#include "RecordingLibrary.h"

namespace queries {

// A message text: the literal, then `pattern` repeated to `patternLength` characters (none when 0).
struct ExpectedBox {
    std::u16string literal;
    std::u16string pattern{};
    std::size_t patternLength = 0;
};

struct QueryItem {
    const char* component;
    const char* function;
    std::vector<ExpectedArgument> arguments;
    std::u16string t1;
    std::vector<ExpectedBox> boxes;
};

// The filler the table's patterns assume: the buffer passed as argument k (from 0) receives
// "A12" for k = 0, "B12" for k = 1, and so on, repeated to its size.
recording::BufferFiller letterOfArgumentPattern();
// What the table assumes is stored through every output integer.
inline constexpr std::int32_t kOutInteger = 1;

const std::vector<QueryItem>& queryItems();

void PrintTo(const QueryItem& item, std::ostream* out);

}  // namespace queries
