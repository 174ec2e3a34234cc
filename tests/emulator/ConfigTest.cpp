// Configuration through the C interface: what is stored, and what is refused with which code.
#include <functional>

#include "InterfaceFixture.h"

namespace {

// The logo the program sends: 768 lower-case hexadecimal digits.
std::u16string sampleLogo() {
    // Starts as 768 zeros and overwrites the first 20 digits, so the length does not change. The
    // refusal table relies on this when it declares 767 for the same logo.
    std::u16string logo(768, u'0');
    logo.replace(0, 20, u"f00000f80000fe00007f");
    return logo;
}

class ConfigTest : public InterfaceTest {};

TEST_F(ConfigTest, TablesGrowWithTheDayClosedAndShowInTheirQueries) {
    openPort();
    // The second argument picks the kind of rate: 0 is listed under T and 1 under S. The table
    // pads 520 and 300 to four digits.
    ASSERT_EQ(ZAVRO_Config_Aliquota(u"520", 0), 0);
    ASSERT_EQ(ZAVRO_Config_Aliquota(u"300", 1), 0);
    ASSERT_EQ(ZAVRO_Config_Relatorio_Gerencial(u"Relatório 1"), 0);
    ASSERT_EQ(ZAVRO_Config_Forma_Pagamento(0, u"5", u"Ticket"), 0);
    int32_t index = 0;
    // The index is an output: the new totalizer gets 5, the same number that stands before TNF3 in
    // the table query.
    ASSERT_EQ(ZAVRO_Config_Totalizador_NaoFiscal(u"TNF3", &index), 0);
    EXPECT_EQ(index, 5);
    EXPECT_NE(query(ZAVRO_Obter_Tabela_Aliquotas, 553).find("Td:T:0520;Sb:S:0300;"), std::string::npos);
    EXPECT_NE(query(ZAVRO_Obter_Tabela_Pagamentos, 881).find("05:Ticket:0;"), std::string::npos);
    EXPECT_NE(query(ZAVRO_Obter_Tabela_NaoFiscais, 681).find("05:TNF3:"), std::string::npos);
    Buffer reports(421);
    ASSERT_EQ(ZAVRO_Obter_Tabela_Relatorios_Gerenciais(reports.data()), 0);
    // The entries take 19 and 15 characters, and the two blanks after them show that no third
    // entry follows.
    EXPECT_EQ(std::u16string(reports.data(), 36), u"01:Relatorio geral;02:Relatório 1;  ");
    // The same totalizer again: refused, and the index names the one already there.
    index = 0;
    // The index was set back to 0, so the 5 checked below has to come from this refused call.
    EXPECT_NE(ZAVRO_Config_Totalizador_NaoFiscal(u"TNF3", &index), 0);
    EXPECT_EQ(readStatus().execution, 0x0E1Cu);
    EXPECT_EQ(index, 5);
}

TEST_F(ConfigTest, SettingsAreStoredAndReadBack) {
    openPort();
    ASSERT_EQ(ZAVRO_Config_Corte_Papel(0), 0);
    ASSERT_EQ(ZAVRO_Config_Horario_Verao(), 0);
    ASSERT_EQ(ZAVRO_Config_Operador(u"NomeOperador"), 0);
    ASSERT_EQ(ZAVRO_Config_Logotipo(sampleLogo().c_str(), 768, u"1"), 0);
    // Loading has to come first: enabling a logo with none loaded is refused with 0x0514, as the
    // table below shows.
    ASSERT_EQ(ZAVRO_Config_Habilita_Logotipo(1), 0);
    ASSERT_EQ(ZAVRO_Config_Dados_Sintegra(u"Zavro Paulista Ltda.", u"Av. Pirapitá", u"720", u" ", u"Ibiraté",
                                          u"Itaquém", u"07350-410", u"SP", u"1100009999", u"1100009999",
                                          u"Contato"),
              0);
    // 7 is neither of the answers expected below, so a query that wrote nothing would fail the
    // check.
    int32_t flag = 7;
    ASSERT_EQ(ZAVRO_Obter_Estado_Corte_Papel(&flag), 0);
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(ZAVRO_Obter_Estado_Horario_Verao(&flag), 0);
    EXPECT_EQ(flag, 1);
    // The 12 letters of the name are followed by 9 blanks, which make up the 21 characters read.
    EXPECT_EQ(query(ZAVRO_Obter_Operador, 21), "NomeOperador         ");
    // This test has no query for the logo, so a printed report shows whether the setting took
    // effect.
    ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0);
    EXPECT_NE(readFile("tape.txt").find("[LOGOTIPO]"), std::string::npos);
}

TEST_F(ConfigTest, SegmentedJournalDownloadWritesTheSegmentFile) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0);
    // Segment 1 becomes the six-digit 000001 in the file name. There is no segment 2 yet, so
    // asking for it below is refused.
    ASSERT_EQ(ZAVRO_Download_Segmentado_MFD(1), 0);
    EXPECT_NE(readFile("files/mfd/segmento_000001.txt").find("LEITURA X"), std::string::npos);
    EXPECT_NE(ZAVRO_Download_Segmentado_MFD(2), 0);
    EXPECT_EQ(readStatus().execution, 0x800Au);
}

// One refused call and the state it starts from. The day matters: the rate 520 is accepted with
// the day closed, so its refusal in the table comes from the open day and not from its arguments.
struct RefusalCase {
    const char* name;
    bool dayOpen;
    // Stored as a function so that the call runs inside the test, once the port is open, and not
    // while the table is being built.
    std::function<int32_t()> call;
    unsigned execution;
    // Position of the refused argument, counted from 01, or 00 when the refusal is not tied to one
    // argument.
    const char* field;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

// The code 0x0513 appears with two fields. Declaring 767 for 768 digits blames the size, field 02;
// three digits with a matching size of 3 blame the logo itself, field 01, because two hexadecimal
// digits make a byte.
const RefusalCase kRefusals[] = {
    {"tax_rate_with_day_open", true, [] { return ZAVRO_Config_Aliquota(u"520", 0); }, 0x0802, "00"},
    {"payment_method_with_day_open", true, [] { return ZAVRO_Config_Forma_Pagamento(0, u"5", u"Ticket"); },
     0x0802, "00"},
    {"report_with_day_open", true, [] { return ZAVRO_Config_Relatorio_Gerencial(u"Novo"); }, 0x0802, "00"},
    {"tax_rate_zero", false, [] { return ZAVRO_Config_Aliquota(u"0", 0); }, 0x0910, "01"},
    {"tax_rate_letters", false, [] { return ZAVRO_Config_Aliquota(u"5,2", 0); }, 0x0910, "01"},
    {"payment_number_taken", false, [] { return ZAVRO_Config_Forma_Pagamento(0, u"3", u"Ticket"); }, 0x050D,
     "02"},
    {"payment_without_description", false, [] { return ZAVRO_Config_Forma_Pagamento(0, u"6", u"  "); },
     0x050F, "03"},
    {"report_twice", false, [] { return ZAVRO_Config_Relatorio_Gerencial(u"Relatorio geral"); }, 0x0E1D,
     "00"},
    {"logo_not_hex", false, [] { return ZAVRO_Config_Logotipo(u"f0g0", 4, u"1"); }, 0x020B, "01"},
    {"logo_length_mismatch", false, [] { return ZAVRO_Config_Logotipo(sampleLogo().c_str(), 767, u"1"); },
     0x0513, "02"},
    {"logo_odd_digits", false, [] { return ZAVRO_Config_Logotipo(u"f00", 3, u"1"); }, 0x0513, "01"},
    {"logo_quality", false, [] { return ZAVRO_Config_Logotipo(u"f0", 2, u"7"); }, 0x300C, "03"},
    {"enable_logo_before_loading", false, [] { return ZAVRO_Config_Habilita_Logotipo(1); }, 0x0514, "00"},
    {"blank_operator", false, [] { return ZAVRO_Config_Operador(u" "); }, 0x0504, "01"},
    {"long_operator", false, [] { return ZAVRO_Config_Operador(u"Operador com nome comprido"); }, 0x0210,
     "01"},
    {"cash_desk", false, [] { return ZAVRO_Config_OperadorEX(u"Operador1", 1000); }, 0x0505, "02"},
    {"serial_speed", false, [] { return ZAVRO_Config_Serial_Impressora(u"9601"); }, 0x0208, "01"},
    {"spacing_letters", false, [] { return ZAVRO_Config_Espaco_Entre_Linhas(u"x"); }, 0x0208, "01"},
    {"company_bad_state", false,
     [] {
         // The postal code is well formed here, so the refusal lands on the eighth argument, the
         // state XX.
         return ZAVRO_Config_Dados_Sintegra(u"Zavro", u"Rua", u"1", u" ", u"", u"Cidade", u"07350-410", u"XX",
                                            u"", u"", u"");
     },
     0x0517, "08"},
    {"company_bad_postal_code", false,
     [] {
         // Here the state is valid and the postal code is one digit short, 7350-410 against
         // 07350-410, so field 07 is reported.
         return ZAVRO_Config_Dados_Sintegra(u"Zavro", u"Rua", u"1", u" ", u"", u"Cidade", u"7350-410", u"SP",
                                            u"", u"", u"");
     },
     0x0517, "07"},
};

class ConfigRefusalTest : public InterfaceTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ConfigRefusalTest, RefusedWithItsCodeAndField) {
    const RefusalCase& c = GetParam();
    c.dayOpen ? openPortAndDay() : openPort();
    EXPECT_EQ(c.call(), 1);
    const Status status = readStatus();
    EXPECT_EQ(status.execution, c.execution);
    EXPECT_EQ(status.field, c.field);
}

INSTANTIATE_TEST_SUITE_P(Calls, ConfigRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
