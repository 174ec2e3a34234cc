// Every query answered from the printer's real state, within the buffer size the program gives.
#include <functional>

#include "InterfaceFixture.h"

namespace {

// Replays one known sale and an X reading through the C interface, then compares the text each
// query leaves in a buffer of the caller's size with a literal answer. A table row pairs a call
// with that size and answer, and the parameterized test runs the whole sequence again for each
// row, so the table's numbers hold only for that sequence and change with it. Separate tests cover
// queries with two buffers or an integer flag, refusals with their status codes, a call that works
// with no port open, and tables filled to their limits.
struct QueryCase {
    const char* name;
    std::size_t size;  // the program's N
    // Holds interface functions whose signature already fits as well as lambdas that fix the
    // leading string arguments, so one test body can run them alike.
    std::function<int32_t(char16_t*)> call;
    std::string expected;  // the answer without its trailing blanks; "*" ends a prefix
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages in place of the struct's raw bytes.
void PrintTo(const QueryCase& c, std::ostream* out) {
    *out << c.name;
}

// Fourteen digits, the width of the money totals below, with the last two as cents: 3,50 reads
// 00000000000350. It must stay above kQueries, which reads it while it is being initialized.
const std::string kZero = "00000000000000";

// The answers follow from knownSequence: the sale of 3,50 gives the 350 in the day total, the
// gross and the GT, and 20,00 less 3,50 gives the change of 1650. The change buffer of 14 is
// filled by its digits alone, with no cell left for a blank.
const QueryCase kQueries[] = {
    {"user_data", 50, ZAVRO_Obter_Dados_Usuario, "CNPJ:11222333000181 IE:000000000000 USUARIO:01"},
    {"tax_rates", 553, ZAVRO_Obter_Tabela_Aliquotas,
     "Ta:T:1800;Tb:T:1200;Tc:T:0700;Sa:S:0500;F:T:0000;I:T:0000;N:T:0000;"},
    {"day_total", 602, [](char16_t* b) { return ZAVRO_Obter_Total_Jornada(u"T", u"15", b); },
     "Ta:00000000000350;Tb:" + kZero + ";Tc:" + kZero + ";F:" + kZero + ";I:" + kZero + ";N:" + kZero + ";"},
    {"day_total_ex", 602, [](char16_t* b) { return ZAVRO_Obter_Total_JornadaEX(u"S", u"15", b); },
     "Sa:S:0500:" + kZero + ";"},
    {"payments", 881, ZAVRO_Obter_Tabela_Pagamentos,
     "01:Dinheiro:0;02:Cheque:0;03:Cartao de credito:1;04:Cartao de debito:1;"},
    {"non_fiscal", 681, ZAVRO_Obter_Tabela_NaoFiscais,
     "01:Sangria:" + kZero + ";02:Fundo de troco:" + kZero + ";03:Recebimento:" + kZero +
         ";04:Conta de luz:" + kZero + ";"},
    {"reports", 421, ZAVRO_Obter_Tabela_Relatorios_Gerenciais, "01:Relatorio geral;"},
    {"cancelled", 51, ZAVRO_Obter_Total_Cancelado, kZero},
    {"tax_rate_total", 51, ZAVRO_Obter_Total_Aliquotas, "00000000000350"},
    {"gross", 50, ZAVRO_Obter_Total_Bruto, "00000000000350"},
    {"discounts", 51, ZAVRO_Obter_Total_Descontos, kZero},
    {"change", 14, ZAVRO_Obter_Total_Troco, "00000000001650"},
    {"surcharges", 51, ZAVRO_Obter_Total_Acrescimos, kZero},
    {"printer_data", 110, ZAVRO_Obter_Dados_Impressora,
     "MARCA:ZAVRO MODELO:EMU-1 FIRMWARE:01.00.00 SERIE:ZV000000000000000001"},
    {"cliche", 160, ZAVRO_Obter_Cliche_Usuario, "ZAVRO EMULADOR LTDA\r\nRua do Teste, 100 - Centro\r\n*"},
    {"day_opened", 15, ZAVRO_Obter_Data_Hora_Jornada, "*"},
    {"ecf_and_store", 10, ZAVRO_Obter_Numero_ECF_Loja, "001/0001"},
    {"clock", 15, ZAVRO_Obter_Hora_Relogio, "*"},
    {"currency", 5, ZAVRO_Obter_Simbolo_Moeda, "R$"},
    {"decimals", 10, ZAVRO_Obter_Casas_Decimais, "3,3"},
    {"counters", 100, ZAVRO_Obter_Contadores,
     "COO:000002 CCF:000001 GNF:000001 GRG:000000 CDC:000000 CRZ:000000 CRO:000001"},
    {"grand_total", 20, ZAVRO_Obter_GT, "000000000000000350"},
    {"lines", 10, ZAVRO_Obter_Linhas_Impressas, "0000*"},
    {"lines_reports", 10, ZAVRO_Obter_Linhas_Impressas_RG, "000000"},
    {"lines_vouchers", 10, ZAVRO_Obter_Linhas_Impressas_CCD, "000000"},
    {"lines_sales", 10, ZAVRO_Obter_Linhas_Impressas_Vendas, "000002"},
    {"lines_payments", 10, ZAVRO_Obter_Linhas_Impressas_Pagamentos, "000001"},
    {"items_sold", 10, ZAVRO_Obter_Total_Itens_Vendidos, "000001"},
    {"fiscal_memory", 20, ZAVRO_Obter_Estado_Memoria_Fiscal, "0,0000,1825"},
    {"journal", 20, ZAVRO_Obter_Estado_MFD, "0,000007,*"},
    {"x_readings", 10, ZAVRO_Obter_Total_Leituras_X_Impressas, "000001"},
    {"day_data", 70, ZAVRO_Obter_Dados_Jornada, "1,*"},
    {"columns", 10, ZAVRO_Obter_Caracteres_Linha, "048"},
    {"operator", 21, ZAVRO_Obter_Operador, "OPERADOR"},  // the factory operator, never blanks
    {"last_item", 10, ZAVRO_Obter_Numero_Ultimo_Item, "001"},
    {"item", 80, [](char16_t* b) { return ZAVRO_Obter_Informacao_Item(u"001", b); },
     "001;78912341234;Produto XYZ;0001000;Cx;00000003500;Ta;00000000000350;0"},
    {"receipt_state", 57, ZAVRO_Obter_Estado_Cupom, "00,0,000," + kZero + "," + kZero + "," + kZero},
    {"last_document", 31, ZAVRO_Obter_Informacao_Ultimo_Documento, "LX,000002,*"},
    {"error_text", 100, [](char16_t* b) { return ZAVRO_Obter_Mensagem_Erro(u"0304", b); }, "Falta de papel"},
    {"version", 10, ZAVRO_Obter_Versao_DLL, "01.00.00"},
};

// For an empty text or one of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0,
// so the result is an empty string and not an exception.
std::string trimmed(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

class QueryAnswersTest : public InterfaceTest, public ::testing::WithParamInterface<QueryCase> {
  protected:
    // A sample receipt (R$ 3,50 paid with R$ 20,00), then an X reading.
    void knownSequence() {
        openReceiptWithItem();
        // The temporary Buffer lives until the end of the full expression, so the pointer stays
        // valid for the whole call.
        ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
        // 20000 with three decimals is 20,00.
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"20000", 3, u"", u""), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
        // The reading is a document too: the receipt has COO 000001, this one takes 000002, and
        // the counters and last_document rows expect that.
        ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0);
    }
};

TEST_P(QueryAnswersTest, AnswersFromTheStateWithinTheProgramsBuffer) {
    const QueryCase& c = GetParam();
    knownSequence();
    Buffer buffer(c.size);
    ASSERT_EQ(c.call(buffer.data()), 0);
    // Comparing the text alone would not show a write past the size, so the guard is checked as
    // well.
    EXPECT_TRUE(buffer.guardIntact());
    const std::string answer = trimmed(buffer.text());
    // The star stands for a part that varies, such as a time: "LX,000002,*" compares the first 10
    // characters. A lone star leaves an empty prefix, so those rows check only the return code and
    // the guard.
    if (!c.expected.empty() && c.expected.back() == '*') {
        EXPECT_EQ(answer.substr(0, c.expected.size() - 1), c.expected.substr(0, c.expected.size() - 1));
    } else {
        EXPECT_EQ(answer, c.expected);
    }
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Queries, QueryAnswersTest, ::testing::ValuesIn(kQueries),
                         [](const auto& info) { return std::string(info.param.name); });

// A TEST_F may share the parameterized fixture as long as it does not call GetParam, which has no
// value here.
TEST_F(QueryAnswersTest, TwoBufferAndFlagQueries) {
    knownSequence();
    Buffer current(15);
    Buffer previous(15);
    ASSERT_EQ(ZAVRO_Obter_Venda_Bruta(current.data(), previous.data()), 0);
    // Compared without trimming: 14 digits in 15 cells leave exactly one blank, so the padding is
    // checked too.
    EXPECT_EQ(current.text(), "00000000000350 ");
    EXPECT_EQ(previous.text(), kZero + " ");
    // The reduction moves the day's gross from the first buffer to the second, and the first
    // starts again at zero.
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    Buffer afterZ(15);
    Buffer atZ(15);
    ASSERT_EQ(ZAVRO_Obter_Venda_Bruta(afterZ.data(), atZ.data()), 0);
    EXPECT_EQ(afterZ.text(), kZero + " ");
    EXPECT_EQ(atZ.text(), "00000000000350 ");
    // The receipt and the X reading used COO 1 and 2, so the reduction is 3.
    EXPECT_EQ(query(ZAVRO_Obter_Dados_Ultima_RZ, 1148).substr(0, 20), "CRZ:0001 COO:000003 ");
    // Flags fill the whole 32-bit variable.
    int32_t flag = 0x7F7F7F7F;
    ASSERT_EQ(ZAVRO_Obter_Estado_Corte_Papel(&flag), 0);
    EXPECT_EQ(flag, 1);
    // The pattern is set again because the first call overwrote it. A write of only the low byte
    // would leave 0x7F7F7F00 here and fail the comparison with 0.
    flag = 0x7F7F7F7F;
    ASSERT_EQ(ZAVRO_Obter_Estado_Horario_Verao(&flag), 0);
    EXPECT_EQ(flag, 0);
}

TEST_F(QueryAnswersTest, RefusalsOfQueriesThatNeedSomething) {
    // Only the port is open: with no reduction made and no receipt sold, the first two queries
    // have nothing to read.
    openPort();
    EXPECT_NE(ZAVRO_Obter_Dados_Ultima_RZ(Buffer(1148).data()), 0);
    EXPECT_EQ(readStatus().execution, 0x800Au);
    EXPECT_NE(ZAVRO_Obter_Informacao_Item(u"001", Buffer(80).data()), 0);
    EXPECT_EQ(readStatus().execution, 0x0A16u);
    // The code is a text of hexadecimal digits: the G is refused, while the lower-case 0e07 in the
    // next test is accepted.
    EXPECT_NE(ZAVRO_Obter_Mensagem_Erro(u"03G4", Buffer(100).data()), 0);
    EXPECT_EQ(readStatus().execution, 0x020Bu);
    EXPECT_NE(ZAVRO_Obter_Total_Jornada(u"X", u"15", Buffer(602).data()), 0);
    EXPECT_EQ(readStatus().field, "01");
}

TEST_F(QueryAnswersTest, LibraryAnswersWithoutThePort) {
    Buffer text(100);
    EXPECT_EQ(ZAVRO_Obter_Mensagem_Erro(u"0e07", text.data()), 0);
    const std::u16string expected = u"Operação somente permitida após subtotalização";
    EXPECT_EQ(std::u16string(text.data(), expected.size()), expected);
    EXPECT_EQ(text.data()[expected.size()], u' ');
    // The same closed port stops a query that needs the printer's state.
    EXPECT_NE(ZAVRO_Obter_GT(Buffer(20).data()), 0);
}

}  // namespace

namespace {

// Tables filled to their limits with the widest names still answer within the program's buffers.
TEST_F(QueryAnswersTest, LargestTablesStillFitTheProgramsBuffers) {
    openPort();
    // rate % 10 keeps the text at three digits, so rates 1 and 11 both send 991 with flag 1.
    // Repeats are accepted and still take up places in the table.
    for (int rate = 1; rate <= 17; ++rate) {
        ASSERT_EQ(ZAVRO_Config_Aliquota(std::u16string(u"99" + std::u16string(1, u'0' + rate % 10)).c_str(),
                                        rate % 2),
                  0);
    }
    // Starts at 5 because the payments answer above already lists methods 01 to 04. The index is
    // sent as two digits, so 12 becomes "12", and the letter that ends the name runs from F to U.
    for (int method = 5; method <= 20; ++method) {
        const std::u16string name = u"Forma de pagamento " + std::u16string(1, u'A' + method);
        ASSERT_EQ(
            ZAVRO_Config_Forma_Pagamento(
                1, std::u16string(1, u'0' + method / 10).append(1, u'0' + method % 10).c_str(), name.c_str()),
            0);
    }
    // The answers above list one report and four non-fiscal totalizers already present, so 14 and
    // 11 more bring both tables to 15.
    for (int entry = 0; entry < 14; ++entry) {
        const std::u16string name = u"Totalizador número " + std::u16string(1, u'A' + entry);
        int32_t index = 0;
        if (entry < 11) {
            ASSERT_EQ(ZAVRO_Config_Totalizador_NaoFiscal(name.c_str(), &index), 0);
        }
        ASSERT_EQ(ZAVRO_Config_Relatorio_Gerencial(
                      (u"Relatório número " + std::u16string(1, u'A' + entry) + u"xx").c_str()),
                  0);
    }
    // This refusal shows that the rate table is full, so the sizes below are tried at the limit.
    EXPECT_NE(ZAVRO_Config_Aliquota(u"100", 0), 0);
    EXPECT_EQ(readStatus().execution, 0x0904u);
    const struct {
        std::function<int32_t(char16_t*)> call;
        std::size_t size;
    } largest[] = {
        {ZAVRO_Obter_Tabela_Aliquotas, 553},
        {ZAVRO_Obter_Tabela_Pagamentos, 881},
        {ZAVRO_Obter_Tabela_NaoFiscais, 681},
        {ZAVRO_Obter_Tabela_Relatorios_Gerenciais, 421},
        {[](char16_t* b) { return ZAVRO_Obter_Total_Jornada(u"A", u"24", b); }, 602},
        {[](char16_t* b) { return ZAVRO_Obter_Total_JornadaEX(u"A", u"24", b); }, 602},
    };
    for (const auto& q : largest) {
        Buffer buffer(q.size);
        // The size is added to the message because these rows carry no name.
        EXPECT_EQ(q.call(buffer.data()), 0) << q.size;
        EXPECT_TRUE(buffer.guardIntact());
    }
}

}  // namespace
