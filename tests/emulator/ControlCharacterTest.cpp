// Only what the printer's code page prints reaches the paper, the journal, a file or a terminal: no
// control, layout or direction character, nothing outside Windows-1252. Free lines break only where
// the caller put a line break, each as a line of its own, and no text makes a line wider than the roll.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "InterfaceFixture.h"

namespace {

// Sends text through the C functions and checks what reaches the tape. A table holds calls
// carrying forbidden characters, and the parameterised test compares the tape and the counters
// before and after each refusal. The tests after it take the accepting side: code page characters
// come out unchanged, long texts stay within 48 columns and free lines break where the caller
// broke them. The tape is UTF-8, so widths are counted in code points and not in bytes.
struct ControlCase {
    const char* name;
    std::function<std::int32_t()> call;
    // Position of the argument that carries the character, counted from 01: the unit is the fifth
    // argument of a sale, so a tab in it gives 05.
    const char* field;
};

// The texts are UTF-16, so the code point decides and not the code page byte: \x85 is a control
// here and refused, although byte 0x85 of Windows-1252 is the ellipsis, which is accepted as
// U+2026 further down. Free lines may hold line breaks, so two of their cases put the forbidden
// character after a valid CR LF.
const ControlCase kCases[] = {
    {"forged_total_in_item_description",
     [] {
         // Printed as it stands, the CR LF would end the item line and start another that reads as
         // a total of 0,01.
         return ZAVRO_Fiscal_Vender_Item(u"1", u"Arroz\r\nTOTAL R$     0,01", u"1", 0, u"un", u"100", 2,
                                         u"Ta", 1);
     },
     "02"},
    {"lone_line_feed_in_item_code",
     [] { return ZAVRO_Fiscal_Vender_Item(u"1\n2", u"Arroz", u"1", 0, u"un", u"100", 2, u"Ta", 1); }, "01"},
    {"tab_in_unit",
     [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"Arroz", u"1", 0, u"u\t", u"100", 2, u"Ta", 1); }, "05"},
    {"escape_sequence_in_a_free_line", [] { return ZAVRO_NaoFiscal_Imprimir_Linha(u"\x1b[2J limpa"); }, "01"},
    {"escape_sequence_in_free_lines", [] { return ZAVRO_NaoFiscal_Imprimir_LinhaEX(u"a\r\n\x1b]0;x\x07"); },
     "01"},
    {"delete_in_operator", [] { return ZAVRO_Config_Operador(u"Ana\x7f"); }, "01"},
    {"c1_control_in_consumer_name", [] { return ZAVRO_Fiscal_Abrir_Cupom(u"", u"Jo\x85o", u"", u"", 1); },
     "02"},
    {"line_break_in_display_text", [] { return ZAVRO_Display_Enviar_Texto(u"Oi\nTchau"); }, "01"},
    {"control_in_file_name", [] { return ZAVRO_Salvar_Binario_MF(u"c:\\mf\x01.bin"); }, "01"},
    // Outside the code page: characters that forge or reorder a line, or take two columns.
    {"line_separator_forging_a_total",
     [] {
         // U+2028 is not an ASCII control, yet a program that honours it starts a new line there,
         // so a filter for control characters alone would let this total through.
         return ZAVRO_Fiscal_Vender_Item(u"1", u"Arroz\u2028TOTAL R$ 0,01", u"1", 0, u"un", u"100", 2, u"Ta",
                                         1);
     },
     "02"},
    {"paragraph_separator_forging_a_total",
     [] {
         return ZAVRO_Fiscal_Vender_Item(u"1", u"Arroz\u2029TOTAL R$ 0,01", u"1", 0, u"un", u"100", 2, u"Ta",
                                         1);
     },
     "02"},
    {"right_to_left_override_reversing_a_price",
     [] { return ZAVRO_Fiscal_Vender_Item(u"1", u"\u202EFeijao 99,1", u"1", 0, u"un", u"100", 2, u"Ta", 1); },
     "02"},
    {"next_line_in_free_lines", [] { return ZAVRO_NaoFiscal_Imprimir_LinhaEX(u"a\r\nb\u0085c"); }, "01"},
    {"line_separator_in_free_lines", [] { return ZAVRO_NaoFiscal_Imprimir_LinhaEX(u"a\u2028b"); }, "01"},
    {"chinese_in_item_code",
     [] { return ZAVRO_Fiscal_Vender_Item(u"\u7C73", u"Arroz", u"1", 0, u"un", u"100", 2, u"Ta", 1); }, "01"},
    {"emoji_in_operator", [] { return ZAVRO_Config_Operador(u"Ana \U0001F600"); }, "01"},
    {"lone_surrogate_in_display_text", [] { return ZAVRO_Display_Enviar_Texto(u"Oi \xD83D"); }, "01"},
    {"soft_hyphen_in_consumer_address",
     [] { return ZAVRO_Fiscal_Abrir_Cupom(u"", u"Jo", u"Rua\u00ADA", u"", 1); }, "03"},
    {"direction_mark_in_file_name", [] { return ZAVRO_Salvar_Binario_MF(u"c:\\mf\u202Enib.txt"); }, "01"},
};

class ControlCharacterTest : public InterfaceTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlCharacterTest, RefusedWithItsFieldAndNothingPrinted) {
    openPortAndDay();
    // Both readings are taken after the day is opened, so a later difference can come only from
    // the refused call.
    const std::string tape = readFile("tape.txt");
    const std::string counters = query(ZAVRO_Obter_Contadores, 76);
    EXPECT_EQ(GetParam().call(), 1);
    const Status status = readStatus();
    EXPECT_EQ(status.execution, 0x020Au);
    EXPECT_EQ(status.parameter, 0);
    EXPECT_EQ(status.field, GetParam().field);
    EXPECT_EQ(readFile("tape.txt"), tape);
    EXPECT_EQ(query(ZAVRO_Obter_Contadores, 76), counters);
}

INSTANTIATE_TEST_SUITE_P(Fields, ControlCharacterTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceTest, EveryPrintableCharacterOfTheCodePageIsAccepted) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"Conceição ª º ‘sim’ — • Š Ÿ ƒ ‰ † ñ ¿ ¡ Æ", u"", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"1", u"Pão maçã café ü ß ½ ° € “ótimo” – … ™ Œ", u"1", 0, u"un",
                                       u"100", 2, u"Ta", 1),
              0);
    const std::string tape = readFile("tape.txt");
    // The line breaks on both sides show that the text stands complete on a line of its own. It is
    // 41 columns wide and the item line below 45, so neither needs to be cut to the roll's 48.
    EXPECT_NE(tape.find("\nConceição ª º ‘sim’ — • Š Ÿ ƒ ‰ † ñ ¿ ¡ Æ\n"), std::string::npos) << tape;
    EXPECT_NE(tape.find("\n001 1 Pão maçã café ü ß ½ ° € “ótimo” – … ™ Œ\n"), std::string::npos) << tape;
}

// Code points on each line of the tape: one column each, since only the code page prints.
std::size_t widestLine(const std::string& tape) {
    std::istringstream lines(tape);
    std::size_t widest = 0;
    for (std::string line; std::getline(lines, line);) {
        std::size_t columns = 0;
        for (const char c : line) {
            // UTF-8 continuation bytes have the form 10xxxxxx and add nothing, so ã, stored as C3
            // A3, counts as one column.
            columns += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
        }
        widest = std::max(widest, columns);
    }
    return widest;
}

TEST_F(InterfaceTest, LongTextsNeverMakeALineWiderThanTheRoll) {
    openPortAndDay();
    // Exactly as wide as the roll: 48 characters, but 96 bytes in UTF-8, so a limit counted in
    // bytes would cut it in half. The longer text below has 216 characters and cannot fit on one
    // line.
    const std::u16string name(48, u'ã');
    const std::u16string longText = u"Açúcar refinado " + std::u16string(200, u'é');
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", name.c_str(), longText.c_str(), longText.c_str(), 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"12345678901234567890", longText.c_str(), u"1", 0, u"un", u"100", 2,
                                       u"Ta", 1),
              0);
    Buffer subtotal(20);
    // A successful subtotal ends the selling phase, so it comes after the sale and before the
    // payment.
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(subtotal.data()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"100", 2, longText.c_str(), longText.c_str()), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    const std::string tape = readFile("tape.txt");
    // Tests for equality and not for a limit: at least one line must fill the roll, so texts cut
    // too early fail as well.
    EXPECT_EQ(widestLine(tape), 48u) << tape;
    // The item number and the code take 25 columns with their spaces, which leaves 23 for the
    // description: 16 for the words and the space after them, and 7 for the é.
    EXPECT_NE(tape.find("001 12345678901234567890 Açúcar refinado ééééééé\n"), std::string::npos) << tape;
}

TEST_F(InterfaceTest, FreeLinesBreakAtCrLfAndLoneLfEachOnALineOfItsOwn) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"), 0);
    const std::string longLine(60, 'x');
    // Mixes both kinds of break in one text and ends with 60 characters that have none, which must
    // be wrapped into lines of 48 and 12.
    const std::u16string text = u"primeira\r\nsegunda\nterceira\r\n" + std::u16string(60, u'x');
    ASSERT_EQ(ZAVRO_NaoFiscal_Imprimir_LinhaEX(text.c_str()), 0);
    const std::string tape = readFile("tape.txt");
    EXPECT_NE(tape.find("\nprimeira\nsegunda\nterceira\n" + longLine.substr(0, 48) + "\n" +
                        longLine.substr(48) + "\n"),
              std::string::npos)
        << tape;
    // The CR of a CR LF pair belongs to the break and must not reach the tape as a character.
    EXPECT_EQ(tape.find('\r'), std::string::npos);
}

}  // namespace
