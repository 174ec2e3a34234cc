// The cheque station through the C interface: printing, endorsement states, MICR, refusals.
#include <functional>

#include "InterfaceFixture.h"
#include "runtime/stations/Cmc7.h"

namespace {

// Drives the cheque station through the C functions and checks the status words, the printed slips
// and the MICR line. The long test follows one sequence: currency and layouts, two cheques, then
// an endorsement that is prepared, printed and ejected, with the status read along the way. The
// refusal table starts each call from a newly opened port, and the last test shows that an open
// receipt blocks the endorsement.
class ChequeTest : public InterfaceTest {};

TEST_F(ChequeTest, MenuSequencePrintsChequesAndAnEndorsement) {
    openPort();
    ASSERT_EQ(ZAVRO_Cheque_Configurar_Moeda(u"real", u"reais"), 0);
    ASSERT_EQ(ZAVRO_Cheque_Configurar_Parametros1(u"01", u"240", u"143", u"800", u"182", u"800", u"205"), 0);
    ASSERT_EQ(ZAVRO_Cheque_Configurar_Parametros2(u"01", u"800", u"276", u"700", u"335", u"33", u"41", u"55",
                                                  u"700", u"460"),
              0);
    // 50000 with two decimals is 500.00, which the slip must spell as quinhentos reais; the 5000
    // of the next cheque is 50.00, cinquenta reais. The date 10032005 is read as day, month, year.
    ASSERT_EQ(ZAVRO_Cheque_Imprimir(u"01", u"50000", 2, u"", u"São Paulo", u"10032005", u""), 0);
    ASSERT_EQ(ZAVRO_Cheque_ImprimirEX(u"745", u"5000", 2, u"", u"Sao Paulo", u"10032005", u""), 0);
    ASSERT_EQ(ZAVRO_Cheque_Preparar_Endosso(), 0);
    Status waiting = readStatus();
    // The mask keeps the low seven bits, which hold 9 while the endorsement waits and 0 once it
    // has been ejected.
    EXPECT_EQ(waiting.fiscal & 0x7Fu, 9u);
    // The mask covers bits 7, 9 and 10: 7 and 9 must be set and 10 clear.
    EXPECT_EQ(waiting.printer & 0x0680u, 0x0280u);  // cheque station, waiting for the paper
    ASSERT_EQ(ZAVRO_Endosso_Estacao_Cheque(u"50", u"0", 1), 0);
    ASSERT_EQ(ZAVRO_Cheque_Imprimir_Endosso(u"Texto"), 0);
    ASSERT_EQ(ZAVRO_Cheque_Ejetar_Endosso(), 0);
    EXPECT_EQ(readStatus().fiscal & 0x7Fu, 0u);
    // The ejection ended the sequence, so nothing is left to cancel.
    EXPECT_NE(ZAVRO_Cheque_Cancelar_Impressao(), 0);
    EXPECT_EQ(readStatus().execution, 0x0101u);
    // This form takes the text in the same call, so it works without a separate prepare step.
    ASSERT_EQ(ZAVRO_Endosso_Estacao_ChequeEX(u"50", u"0", 1, u"Texto"), 0);
    const std::string slips = readFile("slips.txt");
    EXPECT_NE(slips.find("quinhentos reais ***"), std::string::npos);
    EXPECT_NE(slips.find("cinquenta reais ***"), std::string::npos);
    EXPECT_NE(slips.find("São Paulo, 10 de março de 2005"), std::string::npos);
    EXPECT_NE(slips.find("ENDOSSO linha 50"), std::string::npos);
    Buffer micr(257);
    ASSERT_EQ(ZAVRO_Cheque_Ler_MICR(micr.data()), 0);
    // The line takes the first 34 of the 257 characters and the other 223 stay blank. It opens
    // with a delimiter, so the bank starts at index 1.
    const std::string line = micr.text().substr(0, 34);
    EXPECT_TRUE(zavro::emu::cmc7Valid(line)) << line;
    EXPECT_EQ(line.substr(1, 3), "745");  // the bank of the cheque printed last
    EXPECT_EQ(micr.text().substr(34), std::string(257 - 34, ' '));
}

struct RefusalCase {
    const char* name;
    std::function<int32_t()> call;
    unsigned execution;
    int parameter;
    const char* field;
};

// GoogleTest finds this overload by the argument's type; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

const RefusalCase kRefusals[] = {
    {"no_layout_for_bank",
     [] { return ZAVRO_Cheque_Imprimir(u"02", u"50000", 2, u"", u"X", u"10032005", u""); }, 0x3002, 0, "01"},
    {"unknown_bank", [] { return ZAVRO_Cheque_ImprimirEX(u"999", u"50000", 2, u"", u"X", u"10032005", u""); },
     0x3002, 0, "01"},
    {"zero_amount", [] { return ZAVRO_Cheque_ImprimirEX(u"745", u"0", 2, u"", u"X", u"10032005", u""); },
     0x0A0E, 0, "02"},
    {"impossible_date",
     [] { return ZAVRO_Cheque_ImprimirEX(u"745", u"100", 2, u"", u"X", u"30022005", u""); }, 0x020C, 2, "06"},
    {"layout_letters",
     [] { return ZAVRO_Cheque_Configurar_Parametros1(u"01", u"24x", u"1", u"1", u"1", u"1", u"1"); }, 0x0208,
     0, "02"},
    {"endorse_without_cheque", [] { return ZAVRO_Cheque_Imprimir_Endosso(u"Texto"); }, 0x0101, 0, "00"},
    {"eject_without_cheque", [] { return ZAVRO_Cheque_Ejetar_Endosso(); }, 0x0101, 0, "00"},
    {"empty_currency", [] { return ZAVRO_Cheque_Configurar_Moeda(u"", u"reais"); }, 0x0205, 6, "01"},
};

// InterfaceTest already brings the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring that base in twice.
class ChequeRefusalTest : public InterfaceTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ChequeRefusalTest, RefusedWithItsCodeAndField) {
    const RefusalCase& c = GetParam();
    openPort();
    EXPECT_EQ(c.call(), 1);
    const Status status = readStatus();
    EXPECT_EQ(status.execution, c.execution);
    EXPECT_EQ(status.parameter, c.parameter);
    EXPECT_EQ(status.field, c.field);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Calls, ChequeRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChequeTest, ChequeWaitsWhileAReceiptIsOpen) {
    openReceiptWithItem();
    EXPECT_NE(ZAVRO_Cheque_Preparar_Endosso(), 0);
    EXPECT_EQ(readStatus().execution, 0x0102u);
}

}  // namespace
