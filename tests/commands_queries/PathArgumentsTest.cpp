// The texts of the file items reach the library with every character, doubled backslashes included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingFormTest.h"

namespace {

using PathArgumentsTest = RecordingFormTest;

// One text argument and its expected length; an item with several texts has one row for each.
struct TextLength {
    const char* component;
    std::size_t argument;  // counted from 1
    std::size_t characters;
};

// Compares lengths, not contents: a doubled backslash reduced to a single one would make the text
// one character short.
TEST_F(PathArgumentsTest, FileItemsPassTheirTextsWhole) {
    const std::vector<TextLength> cases{
        {"ZAVROObterDadosMFMFD1", 1, 1},          {"ZAVROObterDadosMFMFD1", 2, 2},
        {"ZAVROObterDadosMFMFD1", 7, 9},          {"ZAVROObterDadosArquivosMFMFD1", 1, 8},
        {"ZAVROObterDadosArquivosMFMFD1", 2, 8},  {"ZAVROObterDadosArquivosMFMFD1", 7, 10},
        {"ZAVROObterDadosArquivosMFMFD1", 8, 16}, {"ZAVROObterDadosArquivosMFMFD1", 9, 17},
        {"ZAVROSepararAtoCOTEPE1", 1, 26},        {"ZAVROSalvarBinarioMF1", 1, 16},
        {"ZAVROObterArquivoBinarioMFD1", 1, 17},
    };
    for (const TextLength& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.component << " argument " << expected.argument);
        // The same item appears in several rows, so the record is cleared before each click;
        // otherwise its second row would find two calls and fail the count below.
        recording::reset();
        click(expected.component);
        const std::vector<recording::Call> calls = recording::commandCalls();
        ASSERT_EQ(calls.size(), 1U);
        // Turns the table's position into an index: argument 7 is read at index 6. A position past
        // the last argument makes at() throw.
        const recording::Argument& text = calls[0].arguments.at(expected.argument - 1);
        EXPECT_EQ(text.kind, recording::ArgumentKind::Text);
        EXPECT_EQ(text.text.size(), expected.characters);
    }
}

}  // namespace
