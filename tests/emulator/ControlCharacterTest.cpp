// No control character reaches the paper, the journal, a file or a terminal; free lines break
// only where the caller put a line break, each as a line of its own.
#include <functional>
#include <string>

#include "InterfaceFixture.h"

namespace {

struct ControlCase {
    const char* name;
    std::function<std::int32_t()> call;
    const char* field;
};

const ControlCase kCases[] = {
    {"forged_total_in_item_description",
     [] {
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
};

class ControlCharacterTest : public InterfaceTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlCharacterTest, RefusedWithItsFieldAndNothingPrinted) {
    openPortAndDay();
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

TEST_F(InterfaceTest, FreeLinesBreakAtCrLfAndLoneLfEachOnALineOfItsOwn) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"), 0);
    const std::string longLine(60, 'x');
    const std::u16string text = u"primeira\r\nsegunda\nterceira\r\n" + std::u16string(60, u'x');
    ASSERT_EQ(ZAVRO_NaoFiscal_Imprimir_LinhaEX(text.c_str()), 0);
    const std::string tape = readFile("tape.txt");
    EXPECT_NE(tape.find("\nprimeira\nsegunda\nterceira\n" + longLine.substr(0, 48) + "\n" +
                        longLine.substr(48) + "\n"),
              std::string::npos)
        << tape;
    EXPECT_EQ(tape.find('\r'), std::string::npos);
}

}  // namespace
