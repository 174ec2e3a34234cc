/*
 * Gives each buffer argument a pattern of its own and computes the same text for the expectations,
 * so the filler and filled() agree through patternOf(). The coverage check holds a table against
 * the application's own menu.
 */
#include "ExpectedMenuItem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::u16string patternOf(std::size_t argumentIndex) {
    return {static_cast<char16_t>(u'A' + argumentIndex), u'1', u'2'};
}

}  // namespace

void PrintTo(const ExpectedMenuItem& item, std::ostream* out) {
    *out << item.component;
}

recording::BufferFiller itemFiller() {
    return [](std::string_view function, std::size_t argumentIndex, char16_t* buffer, std::size_t size) {
        recording::fillWithPattern(patternOf(argumentIndex))(function, argumentIndex, buffer, size);
    };
}

// The pattern restarts after its last character, so filled(1, 5) is B12B1; a size of 0 gives an
// empty text.
std::u16string filled(std::size_t argumentIndex, std::size_t size) {
    const std::u16string pattern = patternOf(argumentIndex);
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i)
        text += pattern[i % pattern.size()];
    return text;
}

void expectTableCoversGroups(const std::vector<ExpectedMenuItem>& table,
                             std::initializer_list<MenuGroup> groups) {
    // The names follow menuCommands(), whatever order groups has, and comparing whole vectors
    // catches a missing, repeated or misplaced row.
    std::vector<std::string> menu;
    for (const MenuCommand& command : menuCommands()) {
        if (std::find(groups.begin(), groups.end(), command.group) != groups.end())
            menu.emplace_back(command.componentName);
    }
    std::vector<std::string> rows;
    for (const ExpectedMenuItem& item : table)
        rows.emplace_back(item.component);
    EXPECT_EQ(rows, menu);
}

std::string componentName(const ::testing::TestParamInfo<ExpectedMenuItem>& info) {
    return info.param.component;
}
