// Every item of the serial, fiscal and non-fiscal groups, clicked through its menu action:
// what it sends to the library, what the panel then shows and what its message says.
#include <string>
#include <vector>

#include "DocumentCommandTable.h"
#include "FormTest.h"
#include "Retorno.h"

namespace {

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
    expectArguments(calls[0], command.arguments);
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
