// What every command shares, each checked once on a few representative items of the three tables:
// fresh buffers on every click, what an untouched buffer shows, a malformed status text, how an
// output integer is shown, a NUL inside a buffer, and the close command that leaves the panel alone.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RecordingFormTest.h"
#include "status/Retorno.h"

namespace {

class CommandFlowTest : public RecordingFormTest {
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

// Items with buffers or output integers, from each table.
constexpr const char* kItemsWithOutputs[] = {
    "ZAVROSerialAbrirPortaAD1",         "ZAVROFiscalObterSubTotal1", "ZAVROFiscalFecharCupomEx1",
    "ZAVRONaoFiscalObterSubTotal1",     "ZAVROObterSimboloMoeda1",   "ZAVRORelatorioFiscalLeituraMF1",
    "ZAVROConfigTotalizadorNaoFiscal1", "ZAVROChequeLerMICR1",
};

TEST_F(CommandFlowTest, EachClickHandsTheLibraryFreshBlankBuffersAndZeroedIntegers) {
    for (const char* component : kItemsWithOutputs) {
        SCOPED_TRACE(component);
        startOver();
        recording::script().fillBuffer = recording::fillWithPattern(u"#");
        recording::script().outInteger = -5;
        click(component);
        click(component);

        const std::vector<recording::Call> calls = recording::commandCalls();
        ASSERT_EQ(calls.size(), 2u);
        ASSERT_EQ(calls[1].arguments.size(), calls[0].arguments.size());
        for (std::size_t i = 0; i < calls[1].arguments.size(); ++i) {
            const recording::Argument& second = calls[1].arguments[i];
            if (second.kind == recording::ArgumentKind::Buffer) {
                EXPECT_TRUE(second.arrivedBlank) << "argument " << i + 1;
                EXPECT_EQ(second.size, calls[0].arguments[i].size) << "argument " << i + 1;
            } else if (second.kind == recording::ArgumentKind::OutInteger) {
                EXPECT_EQ(second.integer, 0) << "argument " << i + 1;
            }
        }
    }
}

struct UntouchedCase {
    const char* component;
    const char* function;
    std::int32_t result;
    std::size_t box;  // which box shows the buffer, from 0
    std::u16string shown;
};

// A buffer the library leaves alone, after a failure or a success, is shown with all its blanks.
TEST_F(CommandFlowTest, UntouchedBufferIsShownWithAllItsBlanks) {
    const UntouchedCase cases[] = {
        {"ZAVROSerialAbrirPortaAD1", "ZAVRO_Serial_Abrir_PortaAD", 1, 0, u"Abrir PortaAD             "},
        {"ZAVROFiscalObterSubTotal1", "ZAVRO_Fiscal_Obter_SubTotal", 1, 0, u"Subtotal:                     "},
        {"ZAVROFiscalFecharCupomEx1", "ZAVRO_Fiscal_Fechar_CupomEx", 1, 0,
         u"Total do cupom:                     "},
        {"ZAVRONaoFiscalObterSubTotal1", "ZAVRO_NaoFiscal_Obter_SubTotal", 1, 0,
         u"Subtotal:                     "},
        {"ZAVROObterSimboloMoeda1", "ZAVRO_Obter_Simbolo_Moeda", 7, 0, u"Símbolo da moeda:      "},
        {"ZAVRORelatorioFiscalLeituraMF1", "ZAVRO_RelatorioFiscal_Leitura_MF", 0, 1,
         u"Dados: " + std::u16string(10000, u' ')},
        {"ZAVROChequeLerMICR1", "ZAVRO_Cheque_Ler_MICR", 0, 0,
         u"Código do cheque: " + std::u16string(257, u' ')},
    };
    for (const UntouchedCase& c : cases) {
        SCOPED_TRACE(c.component);
        startOver();
        recording::script().results[c.function] = c.result;
        click(c.component);

        ASSERT_GT(dialogs->boxes.size(), c.box);
        const ShownBox& box = dialogs->boxes[c.box];
        EXPECT_EQ(box.kind, ShownBox::Kind::Message);
        EXPECT_EQ(box.text, q(c.shown));
        EXPECT_EQ(box.panel[0].toStdString(), c.function);
        EXPECT_EQ(box.panel[6].toStdString(), c.result == 0 ? "SUCESSO" : "ERRO");
    }
}

// A malformed status text stops the handler at the refresh: only the default error box appears.
TEST_F(CommandFlowTest, MalformedStatusTextShowsOnlyTheErrorBox) {
    const struct {
        std::optional<std::string> statusText;  // nullopt: the library leaves the 20 blanks
        const char* message;
    } statuses[] = {
        {"0A" + std::string(18, '0'), "''0A'' is not a valid integer value."},
        {std::nullopt, "''  '' is not a valid integer value."},
    };
    for (const auto& status : statuses) {
        for (const char* component :
             {"ZAVROSerialAbrirPortaAD1", "ZAVROFiscalObterSubTotal1", "ZAVROFiscalFecharCupomEx1",
              "ZAVRONaoFiscalObterSubTotal1", "ZAVROObterGT1", "ZAVRORelatorioFiscalLeituraMF1",
              "ZAVROConfigTotalizadorNaoFiscal1", "ZAVROChequeLerMICR1"}) {
            SCOPED_TRACE(component);
            startOver();
            recording::script().statusText = status.statusText;
            click(component);

            ASSERT_EQ(dialogs->boxes.size(), 1u);
            EXPECT_EQ(dialogs->boxes[0].kind, ShownBox::Kind::Error);
            EXPECT_EQ(dialogs->boxes[0].text.toStdString(), status.message);
            EXPECT_EQ(row(1).toStdString(), "");
        }
    }
}

struct IntegerCase {
    const char* component;
    std::optional<std::int32_t> stored;  // nullopt: the library leaves the variable alone
    std::size_t box;
    const char16_t* shown;
};

// An output integer is shown in signed decimal, and as 0 when the library leaves it alone.
TEST_F(CommandFlowTest, OutputIntegerIsShownInSignedDecimal) {
    const IntegerCase cases[] = {
        {"ZAVRORelatorioFiscalLeituraMF1", std::nullopt, 0, u"Tamanho: 0"},
        {"ZAVRORelatorioFiscalLeituraMF1", -5, 0, u"Tamanho: -5"},
        {"ZAVRORelatorioFiscalLeituraMF1", 2147483647, 0, u"Tamanho: 2147483647"},
        {"ZAVROConfigTotalizadorNaoFiscal1", std::nullopt, 0, u"Indice do totalizador: 0"},
        {"ZAVROConfigTotalizadorNaoFiscal1", -42, 0, u"Indice do totalizador: -42"},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.component << " " << c.stored.value_or(0));
        startOver();
        recording::script().outInteger = c.stored;
        click(c.component);

        ASSERT_GT(dialogs->boxes.size(), c.box);
        EXPECT_EQ(dialogs->boxes[c.box].text, QString::fromUtf16(c.shown));
    }
}

// A NUL written by the library does not cut the message short: every character follows the prefix.
TEST_F(CommandFlowTest, MessageKeepsTheWholeBufferPastANul) {
    const struct {
        const char* component;
        std::u16string prefix;
        std::size_t size;
    } cases[] = {
        {"ZAVROFiscalObterSubTotal1", u"Subtotal: ", 20},
        {"ZAVROObterGT1", u"GT: ", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        startOver();
        recording::script().fillBuffer = [](std::string_view, std::size_t, char16_t* buffer, std::size_t) {
            const std::u16string written = u"12,50";
            std::copy(written.begin(), written.end(), buffer);
            buffer[written.size()] = u'\0';
        };
        click(c.component);

        std::u16string expected = c.prefix + u"12,50";
        expected += u'\0';
        expected += std::u16string(c.size - 6, u' ');
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->messages()[0].size(), static_cast<qsizetype>(c.prefix.size() + c.size));
        EXPECT_EQ(dialogs->messages()[0].toStdU16String(), expected);
    }
}

// The close result is kept in Retorno but shown nowhere; the panel still describes the
// command before it, and the next command's refresh shows that command's own result.
TEST_F(CommandFlowTest, ClosingThePortLeavesThePanelAsThePreviousCommandLeftIt) {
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
