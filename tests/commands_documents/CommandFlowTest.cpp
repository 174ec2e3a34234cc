// The order of a command's steps, seen from outside: fresh buffers, the message box after the
// refresh and only when the refresh succeeds, and the close command that leaves the panel alone.
#include <algorithm>
#include <array>
#include <string>

#include "FormTest.h"
#include "Retorno.h"

namespace {

struct MessageItem {
    const char* component;
    const char* function;
    std::u16string blankMessage;  // the message when the library writes nothing
};

const MessageItem kMessageItems[] = {
    {"ZAVROSerialAbrirPortaAD1", "ZAVRO_Serial_Abrir_PortaAD", u"Abrir PortaAD             "},
    {"ZAVROFiscalObterSubTotal1", "ZAVRO_Fiscal_Obter_SubTotal", u"Subtotal:                     "},
    {"ZAVROFiscalFecharCupomEx1", "ZAVRO_Fiscal_Fechar_CupomEx", u"Total do cupom:                     "},
    {"ZAVRONaoFiscalObterSubTotal1", "ZAVRO_NaoFiscal_Obter_SubTotal", u"Subtotal:                     "},
};

class DocumentCommandFlowTest : public FormTest {
  protected:
    std::array<std::string, 7> panel() const {
        std::array<std::string, 7> rows;
        for (int i = 0; i < 7; ++i)
            rows[static_cast<std::size_t>(i)] = row(i + 1).toStdString();
        return rows;
    }

    void startOver() {
        recording::reset();
        dialogs->boxes.clear();
    }
};

TEST_F(DocumentCommandFlowTest, EachClickHandsTheLibraryFreshBlankBuffers) {
    for (const MessageItem& item : kMessageItems) {
        SCOPED_TRACE(item.component);
        startOver();
        recording::script().fillBuffer = recording::fillWithPattern(u"#");
        click(item.component);
        click(item.component);

        const std::vector<recording::Call> calls = recording::commandCalls();
        ASSERT_EQ(calls.size(), 2u);
        for (const recording::Argument& buffer : calls[1].arguments)
            EXPECT_TRUE(buffer.arrivedBlank);
    }
}

TEST_F(DocumentCommandFlowTest, FailingCallStillShowsItsMessageWithTheUntouchedBlanks) {
    for (const MessageItem& item : kMessageItems) {
        SCOPED_TRACE(item.component);
        startOver();
        recording::script().results[item.function] = 1;
        click(item.component);

        ASSERT_EQ(dialogs->boxes.size(), 1u);
        const ShownBox& box = dialogs->boxes[0];
        EXPECT_EQ(box.kind, ShownBox::Kind::Message);
        EXPECT_EQ(box.text.toStdU16String(), item.blankMessage);
        EXPECT_EQ(box.panel[0].toStdString(), item.function);
        EXPECT_EQ(box.panel[6].toStdString(), "ERRO");
    }
}

TEST_F(DocumentCommandFlowTest, MalformedStatusTextShowsTheErrorBoxInsteadOfTheMessage) {
    for (const MessageItem& item : kMessageItems) {
        SCOPED_TRACE(item.component);
        startOver();
        recording::script().statusText = "0A" + std::string(18, '0');
        click(item.component);

        ASSERT_EQ(dialogs->boxes.size(), 1u);
        EXPECT_EQ(dialogs->boxes[0].kind, ShownBox::Kind::Error);
        // The default error box ends the conversion message with a full stop.
        EXPECT_EQ(dialogs->boxes[0].text.toStdString(), "''0A'' is not a valid integer value.");
        EXPECT_EQ(row(1).toStdString(), "");
    }
}

// A NUL written by the library does not cut the message short: all 20 characters follow the prefix.
TEST_F(DocumentCommandFlowTest, MessageKeepsTheWholeBufferPastANul) {
    recording::script().fillBuffer = [](std::string_view, std::size_t, char16_t* buffer, std::size_t) {
        const std::u16string written = u"12,50";
        std::copy(written.begin(), written.end(), buffer);
        buffer[written.size()] = u'\0';
    };
    click("ZAVROFiscalObterSubTotal1");

    std::u16string expected = u"Subtotal: 12,50";
    expected += u'\0';
    expected += u"              ";
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].toStdU16String(), expected);
}

// The close result is kept in Retorno but shown nowhere; the panel still describes the
// command before it, and the next command's refresh shows that command's own result.
TEST_F(DocumentCommandFlowTest, ClosingThePortLeavesThePanelAsThePreviousCommandLeftIt) {
    recording::script().results["ZAVRO_Serial_Abrir_Porta"] = 3;
    recording::script().statusText = "03070001000000000000";
    click("ZAVROSerialAbrirPorta1");
    const std::array<std::string, 7> before = panel();
    ASSERT_EQ(before[0], "ZAVRO_Serial_Abrir_Porta");
    ASSERT_EQ(before[6], "ERRO");
    const std::size_t queriesBefore = recording::statusQueryCount();

    recording::script().statusText = std::string(20, '0');
    click("ZAVROSerialFecharPorta1");

    EXPECT_EQ(panel(), before);
    EXPECT_EQ(recording::statusQueryCount(), queriesBefore);
    EXPECT_EQ(Retorno, 0);
    EXPECT_TRUE(dialogs->boxes.empty());

    click("ZAVROSerialObterEstadoCom1");
    EXPECT_EQ(row(1).toStdString(), "ZAVRO_Serial_Obter_Estado_Com");
    EXPECT_EQ(row(7).toStdString(), "SUCESSO");
}

}  // namespace
