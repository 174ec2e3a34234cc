// Every fiscal report and query item, run from its menu item: the call, the refresh, the boxes.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "FormTest.h"
#include "MenuTable.h"
#include "QueryItems.h"

namespace {

using queries::ExpectedBox;
using queries::QueryItem;

constexpr const char* kStatusQuery = "ZAVRO_Obter_Estado_Impressora";

QString expectedText(const ExpectedBox& box) {
    std::u16string text = box.literal;
    for (std::size_t i = 0; i < box.patternLength; ++i)
        text += box.pattern[i % box.pattern.size()];
    return q(text);
}

class QueryItemTest : public FormTest, public ::testing::WithParamInterface<QueryItem> {};

// The item's one call comes first, then exactly one status query of the refresh.
TEST_P(QueryItemTest, CallsItsFunctionWithItsArgumentsThenRefreshes) {
    const QueryItem& item = GetParam();
    recording::script().fillBuffer = queries::letterOfArgumentPattern();
    recording::script().outInteger = queries::kOutInteger;
    click(item.component);

    const std::vector<recording::Call> calls = recording::commandCalls(true);
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].function, item.function);
    expectArguments(calls[0], item.arguments);
    EXPECT_EQ(calls[1].function, kStatusQuery);
    EXPECT_EQ(row(1), q(item.t1));
    EXPECT_EQ(row(7), QStringLiteral("SUCESSO"));
}

TEST_P(QueryItemTest, ShowsItsBoxesInOrderAfterTheRefresh) {
    const QueryItem& item = GetParam();
    recording::script().fillBuffer = queries::letterOfArgumentPattern();
    recording::script().outInteger = queries::kOutInteger;
    click(item.component);

    ASSERT_EQ(dialogs->boxes.size(), item.boxes.size());
    for (std::size_t i = 0; i < item.boxes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "box " << i + 1);
        const ShownBox& shown = dialogs->boxes[i];
        EXPECT_EQ(shown.kind, ShownBox::Kind::Message);
        EXPECT_EQ(shown.text, expectedText(item.boxes[i]));
        EXPECT_EQ(shown.panel[0], q(item.t1));
        EXPECT_EQ(shown.panel[6], QStringLiteral("SUCESSO"));
    }
}

// A failed call changes the panel only: the same boxes follow, with what the library wrote.
TEST_P(QueryItemTest, FailedCallStillShowsItsBoxes) {
    const QueryItem& item = GetParam();
    recording::script().fillBuffer = queries::letterOfArgumentPattern();
    recording::script().outInteger = queries::kOutInteger;
    recording::script().results[item.function] = 1;
    // The double answers every status query alike, so the status item fails through that answer.
    if (item.function == std::string_view(kStatusQuery))
        recording::script().statusQueryResult = 1;
    click(item.component);

    EXPECT_EQ(row(1), q(item.t1));
    EXPECT_EQ(row(7), QStringLiteral("ERRO"));
    ASSERT_EQ(dialogs->boxes.size(), item.boxes.size());
    for (std::size_t i = 0; i < item.boxes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "box " << i + 1);
        EXPECT_EQ(dialogs->boxes[i].text, expectedText(item.boxes[i]));
    }
}

// A malformed status text stops the handler at the refresh: only the error box appears.
TEST_P(QueryItemTest, MalformedStatusShowsOnlyTheErrorBox) {
    recording::script().statusText = std::nullopt;
    click(GetParam().component);

    ASSERT_EQ(dialogs->boxes.size(), 1U);
    EXPECT_EQ(dialogs->boxes[0].kind, ShownBox::Kind::Error);
    EXPECT_EQ(row(1), QString());
}

INSTANTIATE_TEST_SUITE_P(AllItems, QueryItemTest, ::testing::ValuesIn(queries::queryItems()),
                         [](const ::testing::TestParamInfo<QueryItem>& info) {
                             return std::string(info.param.component);
                         });

// Guards the table itself: one row per menu item of the three groups, in menu order.
TEST(QueryItemTableTest, HasOneRowPerMenuItemInMenuOrder) {
    std::vector<std::string> menu;
    for (const MenuCommand& command : menuCommands()) {
        if (command.group == MenuGroup::RelatorioFiscal || command.group == MenuGroup::ObterParte1 ||
            command.group == MenuGroup::ObterParte2)
            menu.emplace_back(command.componentName);
    }
    std::vector<std::string> table;
    for (const QueryItem& item : queries::queryItems())
        table.emplace_back(item.component);
    EXPECT_EQ(table, menu);
}

}  // namespace
