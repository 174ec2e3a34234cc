// One row of a menu-item table: what clicking the item on the recording double must send to the
// library and show. The document, query and device tables all use it, with one filler.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "ExpectedArgument.h"
#include "RecordingLibrary.h"
#include "app/MenuTable.h"

struct ExpectedMenuItem {
    const char* component;
    const char* function;
    std::vector<ExpectedArgument> arguments;
    std::u16string t1;                  // row T1 after the click; empty for an item that does not refresh
    std::vector<std::u16string> boxes;  // message texts, in order, with what itemFiller() wrote
    bool refreshes = true;
};

void PrintTo(const ExpectedMenuItem& item, std::ostream* out);

// The tables' one filler: the buffer passed as argument k (from 0) receives "A12" for k = 0,
// "B12" for k = 1, and so on, repeated to its size; so a box shows which buffer a piece came from
// and that every character was kept.
recording::BufferFiller itemFiller();
// What itemFiller() writes into a buffer of `size` characters passed as argument `argumentIndex`.
std::u16string filled(std::size_t argumentIndex, std::size_t size);
// What the tables assume is stored through every output integer.
inline constexpr std::int32_t kStoredInteger = 1;

// Checks that the table holds the menu items of these groups, each once, in menu order.
void expectTableCoversGroups(const std::vector<ExpectedMenuItem>& table,
                             std::initializer_list<MenuGroup> groups);

// Names a parameterised case by its component.
std::string componentName(const ::testing::TestParamInfo<ExpectedMenuItem>& info);
