// Every item of the serial, fiscal and non-fiscal groups, clicked through its menu action:
// what it sends to the library, what the panel then shows and what its message says.
#include <string>
#include <vector>

#include "DocumentCommandTable.h"
#include "FormTest.h"
#include "Retorno.h"

using recording::ArgumentKind;

namespace {

void expectArgument(const recording::Argument& actual, const ExpectedArgument& expected) {
    ASSERT_EQ(actual.kind, expected.kind);
    EXPECT_FALSE(actual.isNull) << "a null pointer reached the library";
    switch (expected.kind) {
        case ArgumentKind::Text:
            EXPECT_EQ(actual.text, expected.text);
            break;
        case ArgumentKind::Integer:
            EXPECT_EQ(actual.integer, expected.integer);
            break;
        case ArgumentKind::Buffer:
            EXPECT_EQ(actual.size, expected.size);
            EXPECT_TRUE(actual.arrivedBlank)
                << "buffer arrived as \"" << QString::fromStdU16String(actual.text).toStdString() << "\"";
            break;
        default:
            ADD_FAILURE() << "no argument of this kind is expected here";
    }
}

std::vector<std::u16string> shownMessages(const RecordedDialogs& dialogs) {
    std::vector<std::u16string> texts;
    for (const QString& text : dialogs.messages())
        texts.push_back(text.toStdU16String());
    return texts;
}

class DocumentCommandsTest : public FormTest, public ::testing::WithParamInterface<DocumentCommand> {};

TEST_P(DocumentCommandsTest, CallsItsFunctionOnceWithTheSampleArguments) {
    const DocumentCommand& command = GetParam();
    click(command.component);

    const std::vector<recording::Call> calls = recording::commandCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, command.function);
    ASSERT_EQ(calls[0].arguments.size(), command.arguments.size());
    for (std::size_t i = 0; i < command.arguments.size(); ++i) {
        SCOPED_TRACE("argument " + std::to_string(i + 1));
        expectArgument(calls[0].arguments[i], command.arguments[i]);
    }
}

TEST_P(DocumentCommandsTest, RefreshesThePanelThenShowsWhatTheLibraryWrote) {
    const DocumentCommand& command = GetParam();
    recording::script().fillBuffer = knownPatternFiller();
    click(command.component);

    EXPECT_EQ(recording::statusQueryCount(), command.refreshes ? 1u : 0u);
    EXPECT_EQ(row(1).toStdU16String(), command.t1);
    EXPECT_EQ(shownMessages(*dialogs), command.messages);
    for (const ShownBox& box : dialogs->boxes) {
        ASSERT_EQ(box.kind, ShownBox::Kind::Message) << box.text.toStdString();
        // The panel already showed the outcome while the box was open.
        EXPECT_EQ(box.panel[0].toStdU16String(), command.t1);
        EXPECT_EQ(box.panel[6].toStdString(), "SUCESSO");
    }
}

TEST_P(DocumentCommandsTest, KeepsTheCallResultInRetorno) {
    const DocumentCommand& command = GetParam();
    recording::script().results[command.function] = 9;
    click(command.component);

    EXPECT_EQ(Retorno, 9);
    if (command.refreshes) {
        EXPECT_EQ(row(7).toStdString(), "ERRO");
    }
}

std::string componentName(const ::testing::TestParamInfo<DocumentCommand>& info) {
    return info.param.component;
}

INSTANTIATE_TEST_SUITE_P(MenuItems, DocumentCommandsTest, ::testing::ValuesIn(documentCommands()),
                         componentName);

}  // namespace
