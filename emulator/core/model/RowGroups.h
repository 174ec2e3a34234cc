// The groups of the store's rows a command may write. A command names the groups it edits before it
// edits them, and the store writes those groups' rows and no others.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zavro::emu {

enum class RowGroup : std::uint8_t {
    None = 0,
    Settings = 1 << 0,   // the single settings
    Lists = 1 << 1,      // the configured lists: rates, payment methods, totalizers, reports…
    Device = 1 << 2,     // the printer's condition, the day's flags, what the stations remember
    Counters = 1 << 3,   // the counters and the GT: they only grow
    Totals = 1 << 4,     // the day's totals
    Documents = 1 << 5,  // the open and last closed documents: which they are, their own columns
    Lines = 1 << 6,      // only lines of the documents, which mark themselves for the store
};

constexpr RowGroup operator|(RowGroup a, RowGroup b) {
    return static_cast<RowGroup>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr RowGroup& operator|=(RowGroup& a, RowGroup b) {
    return a = a | b;
}

constexpr bool has(RowGroup groups, RowGroup group) {
    return (static_cast<std::uint8_t>(groups) & static_cast<std::uint8_t>(group)) != 0;
}

constexpr RowGroup kEveryRowGroup = RowGroup::Settings | RowGroup::Lists | RowGroup::Device |
                                    RowGroup::Counters | RowGroup::Totals | RowGroup::Documents |
                                    RowGroup::Lines;

// What a command wrote: the groups it named whole, and the single rows of the counters and of the
// day's totals it moved, by key.
struct WrittenRows {
    RowGroup groups = RowGroup::None;
    std::vector<std::string_view> counters;  // names of counterFields()
    std::vector<std::string> totals;

    bool any() const { return groups != RowGroup::None || !counters.empty() || !totals.empty(); }
};

}  // namespace zavro::emu
