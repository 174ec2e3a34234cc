/*
 * Prints two fiscal days as one fixed sequence of library calls, stopping at the first call that
 * does not return 0. The first day's calls sit in a helper, and the second day starts only once
 * they have all passed and the shared test clock has moved on.
 */
#include "TwoDaysOfDocuments.h"

#include <gtest/gtest.h>

#include "InterfaceFixture.h"

namespace {

std::u16string utf16Of(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

void dayOne() {
    ASSERT_EQ(ZAVRO_Serial_Abrir_Porta(38400, 3), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(
        ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta", 1), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(Buffer(20).data()), 0);
    // 500 with two decimals pays 5,00 against one item at 3,50, which covers the total so the
    // receipt can close.
    ASSERT_EQ(ZAVRO_Fiscal_Pagamento(u"1", u"500", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Imprimir_Linha(utf16Of(kFakeFooter).c_str()), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Imprimir_Linha(std::u16string(48, u'=').c_str()), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Imprimir_Linha(u"depois da regra"), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(1), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZ(0, 0, 2, Buffer(20).data()), 0);
}

}  // namespace

void printTwoDays() {
    dayOne();
    // A failed ASSERT returns from dayOne only, so its caller has to look for the failure itself.
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    testClockTime() += 24 * 60 * 60;
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0);
}
