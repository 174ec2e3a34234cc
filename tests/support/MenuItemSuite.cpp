#include "MenuItemSuite.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <string_view>

#include "status/Retorno.h"

namespace {

constexpr std::string_view kStatusQuery = "ZAVRO_Obter_Estado_Impressora";

// The form's handle, for the items that pass it; asked for only then, as it makes a native window.
std::optional<std::intptr_t> windowHandleFor(const ExpectedMenuItem& item, TForm1& form) {
    const bool passesHandle =
        std::any_of(item.arguments.begin(), item.arguments.end(),
                    [](const ExpectedArgument& a) { return a.kind == recording::ArgumentKind::Handle; });
    if (!passesHandle)
        return std::nullopt;
    return static_cast<std::intptr_t>(form.winId());
}

void answerWithTheTableFiller() {
    recording::script().fillBuffer = itemFiller();
    recording::script().outInteger = kStoredInteger;
}

}  // namespace

// The item's one call comes first, then exactly one status query of the refresh.
TEST_P(MenuItemTest, CallsItsFunctionOnceWithItsArgumentsThenRefreshes) {
    const ExpectedMenuItem& item = GetParam();
    answerWithTheTableFiller();
    click(item.component);

    const std::vector<recording::Call> calls = recording::commandCalls(true);
    ASSERT_EQ(calls.size(), item.refreshes ? 2u : 1u);
    EXPECT_EQ(calls[0].function, item.function);
    expectArguments(calls[0], item.arguments, windowHandleFor(item, *form));
    if (item.refreshes) {
        EXPECT_EQ(calls[1].function, kStatusQuery);
    }
    EXPECT_EQ(row(1), q(item.t1));
    EXPECT_EQ(row(7), item.refreshes ? QStringLiteral("SUCESSO") : QString());
}

// The boxes follow the refresh, in order, with what the library wrote.
TEST_P(MenuItemTest, ShowsItsBoxesInOrderAfterTheRefresh) {
    const ExpectedMenuItem& item = GetParam();
    answerWithTheTableFiller();
    click(item.component);

    ASSERT_EQ(dialogs->boxes.size(), item.boxes.size());
    for (std::size_t i = 0; i < item.boxes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "box " << i + 1);
        const ShownBox& shown = dialogs->boxes[i];
        EXPECT_EQ(shown.kind, ShownBox::Kind::Message) << shown.text.toStdString();
        EXPECT_EQ(shown.text, q(item.boxes[i]));
        // The panel already showed the outcome while the box was open.
        EXPECT_EQ(shown.panel[0], q(item.t1));
        EXPECT_EQ(shown.panel[6], QStringLiteral("SUCESSO"));
    }
}

// A failed call is kept in Retorno and reads ERRO, never success; the same boxes still follow.
TEST_P(MenuItemTest, FailedCallIsKeptReadsErroAndStillShowsItsBoxes) {
    const ExpectedMenuItem& item = GetParam();
    answerWithTheTableFiller();
    recording::script().results[item.function] = 5;
    // The double answers every status query alike, so the status item fails through that answer.
    if (item.function == kStatusQuery)
        recording::script().statusQueryResult = 5;
    click(item.component);

    EXPECT_EQ(Retorno, 5);
    if (item.refreshes) {
        EXPECT_EQ(row(1), q(item.t1));
        EXPECT_EQ(row(7), QStringLiteral("ERRO"));
    }
    ASSERT_EQ(dialogs->boxes.size(), item.boxes.size());
    for (std::size_t i = 0; i < item.boxes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "box " << i + 1);
        EXPECT_EQ(dialogs->boxes[i].text, q(item.boxes[i]));
    }
}
