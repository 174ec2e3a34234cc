// What a query shows of its buffer: every character the library left, and never a previous click's.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "FormTest.h"

namespace {

using BufferContentTest = FormTest;

// A NUL written by the library does not cut the text: the blanks behind it are still there.
TEST_F(BufferContentTest, BufferWithANulInsideKeepsItsFullLength) {
    recording::script().fillBuffer = [](std::string_view, std::size_t, char16_t* buffer, std::size_t) {
        buffer[0] = u'1';
        buffer[1] = u'2';
        buffer[2] = u'\0';
    };
    click("ZAVROObterGT1");

    std::u16string expected = u"GT: 12";
    expected += u'\0';
    expected += std::u16string(17, u' ');
    ASSERT_EQ(dialogs->boxes.size(), 1U);
    EXPECT_EQ(dialogs->boxes[0].text.size(), 24);
    EXPECT_EQ(dialogs->boxes[0].text, q(expected));
}

TEST_F(BufferContentTest, SecondClickPassesFreshBlanks) {
    recording::script().fillBuffer = recording::fillWithPattern(u"R$");
    click("ZAVROObterSimboloMoeda1");
    click("ZAVROObterSimboloMoeda1");

    const std::vector<recording::Call> calls = recording::commandCalls();
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[1].arguments.at(0).size, 5U);
    EXPECT_TRUE(calls[1].arguments.at(0).arrivedBlank);
}

TEST_F(BufferContentTest, FailedCallThatWritesNothingShowsThePrefixAndBlanks) {
    recording::script().results["ZAVRO_Obter_Simbolo_Moeda"] = 7;
    click("ZAVROObterSimboloMoeda1");

    EXPECT_EQ(row(7), QStringLiteral("ERRO"));
    ASSERT_EQ(dialogs->messages().size(), 1U);
    EXPECT_EQ(dialogs->messages()[0], QStringLiteral("Símbolo da moeda:      "));
}

}  // namespace
