// Non-fiscal documents through the C interface: receipt totals, vouchers, reports, free text, bar codes.
#include "InterfaceFixture.h"

namespace {

class NonFiscalTest : public InterfaceTest {};

TEST_F(NonFiscalTest, ReceiptWithDiscountAndChangeAddsToItsTotalizer) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1), 0);
    // The last argument is the number of decimals: 15000 with 3 is 15,00, and 250 with 2 is 2,50.
    // With 0,50 taken off the second item, the subtotal is 17,00.
    ASSERT_EQ(ZAVRO_NaoFiscal_Vender_Item(u"3", u"15000", 3), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Vender_Item(u"4", u"250", 2), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Desconto_Acrescimo_Item(u"50", 2, 1, 0), 0);
    Buffer subtotal(20);
    ASSERT_EQ(ZAVRO_NaoFiscal_Obter_SubTotal(subtotal.data()), 0);
    // The amount is 14 digits in cents, and the rest of the 20 characters stays blank.
    EXPECT_EQ(subtotal.text(), "00000000001700      ");
    // 9,00 off 17,00 leaves 8,00 to pay, so the 10,00 given below returns 2,00 of change. This
    // discount on the subtotal does not show in the totalizers checked at the end, while the one
    // on the item does.
    ASSERT_EQ(ZAVRO_NaoFiscal_Desconto_Acrescimo_Subtotal(u"9000", 3, 1, 0), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Pagamento(u"1", u"1000", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Comprovante(1), 0);
    EXPECT_NE(readFile("tape.txt").find("TROCO R$                                    2,00"),
              std::string::npos);
    // Totalizer 3 took 15,00 and totalizer 4 took 2,50 less 0,50.
    const std::string table = query(ZAVRO_Obter_Tabela_NaoFiscais, 681);
    EXPECT_NE(table.find("03:Recebimento:00000000001500"), std::string::npos) << table;
    EXPECT_NE(table.find("04:Conta de luz:00000000000200"), std::string::npos) << table;
    EXPECT_EQ(query(ZAVRO_Obter_Total_Troco, 14), "00000000000200");
}

TEST_F(NonFiscalTest, ClosedReceiptIsCancelledOnceAsANewDocument) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Vender_Item(u"3", u"500", 2), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Obter_SubTotal(Buffer(20).data()), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Pagamento(u"1", u"500", 2, u"", u""), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Comprovante(0), 0);
    EXPECT_EQ(ZAVRO_NaoFiscal_Cancelar_Comprovante(), 0);
    EXPECT_NE(ZAVRO_NaoFiscal_Cancelar_Comprovante(), 0);
    EXPECT_EQ(readStatus().execution, 0x0E0Au);
    // The receipt took COO 1 and its cancellation COO 2. The refused second attempt took no
    // number.
    EXPECT_EQ(query(ZAVRO_Obter_Contadores, 100).substr(0, 10), "COO:000002");
}

TEST_F(NonFiscalTest, VoucherForACardPaymentWithItsCopiesAndInstalments) {
    closedReceiptPaidWith(u"3");
    // Method and amount are those of the payment on the receipt just closed. The last argument is
    // the number of instalments, 2, which is why one further instalment is accepted below and
    // another is refused.
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_CCD(u"3", u"350", 2, u"2"), 0);
    // The mask keeps the low seven bits of the fiscal status, which read 2 while a voucher is open
    // and 3 while its reversal is.
    EXPECT_EQ(readStatus().fiscal & 0x7Fu, 2u);
    ASSERT_EQ(ZAVRO_NaoFiscal_Imprimir_Linha(u"Via do cliente"), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_CCD(1), 0);
    EXPECT_EQ(ZAVRO_NaoFiscal_Nova_Via_CCD(), 0);
    // One extra copy and one reprint are allowed, each with its own refusal code, and using up the
    // copy does not use up the reprint.
    EXPECT_NE(ZAVRO_NaoFiscal_Nova_Via_CCD(), 0);
    EXPECT_EQ(readStatus().execution, 0x0E0Cu);
    EXPECT_EQ(ZAVRO_NaoFiscal_Reimprimir_CCD(), 0);
    EXPECT_NE(ZAVRO_NaoFiscal_Reimprimir_CCD(), 0);
    EXPECT_EQ(readStatus().execution, 0x0E0Du);
    ASSERT_EQ(ZAVRO_NaoFiscal_Nova_Parcela_CCD(), 0);
    // Unlike the copy and the reprint, an instalment opens a voucher that has to be closed before
    // going on.
    ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_CCD(1), 0);
    EXPECT_NE(ZAVRO_NaoFiscal_Nova_Parcela_CCD(), 0);
    EXPECT_EQ(readStatus().execution, 0x0E0Fu);
    // The first voucher and its second instalment are counted; the copy and the reprint are not.
    EXPECT_NE(query(ZAVRO_Obter_Contadores, 100).find("CDC:000002"), std::string::npos);
    // The reversal names the voucher by its COO (the receipt was COO 1, the voucher 2).
    EXPECT_NE(ZAVRO_NaoFiscal_Cancelar_CCD(u"3", u"350", 2, u"2", u"7"), 0);
    EXPECT_EQ(readStatus().execution, 0x0E0Au);
    ASSERT_EQ(ZAVRO_NaoFiscal_Cancelar_CCD(u"3", u"350", 2, u"2", u"2"), 0);
    EXPECT_EQ(readStatus().fiscal & 0x7Fu, 3u);
    EXPECT_EQ(ZAVRO_NaoFiscal_Fechar_CCD(1), 0);
}

TEST_F(NonFiscalTest, PaymentMovedBetweenMethodsOnTheLastReceipt) {
    closedReceiptPaidWith(u"1");
    // 37500 with 3 decimals is 37,50.
    EXPECT_NE(ZAVRO_NaoFiscal_Cancelar_Pagamento(u"1", u"2", u"37500", 3), 0);  // more than was paid
    EXPECT_EQ(readStatus().execution, 0x0A0Bu);
    // The refusal above left the payment as it was, so 3,00 can still be moved from method 1 to
    // method 2. The tape shows that the move is printed.
    EXPECT_EQ(ZAVRO_NaoFiscal_Cancelar_Pagamento(u"1", u"2", u"300", 2), 0);
    EXPECT_NE(readFile("tape.txt").find("ESTORNO DE MEIO DE PAGAMENTO"), std::string::npos);
}

TEST_F(NonFiscalTest, FifteenLinesRenderBoldAndUnderlineMarkers) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"), 0);
    // One call prints three lines, split at each CR LF. The spaces around the second are kept, as
    // the tape check below shows.
    ASSERT_EQ(ZAVRO_NaoFiscal_Imprimir_LinhaEX(u"Linha: 001\r\n Linha: 002 \r\nLinha: 003"), 0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Imprimir_15Linhas(u"Linha 1", u"Linha 2", u"Linha 3", u"Linha 4", u"Linha 5",
                                                u"<AN>Linha 6 em Negrito", u"<AS> Linha7 sublinhada",
                                                u"Linha 8", u"Linha 9", u"Linha 10", u"Linha 11", u"Linha12",
                                                u"Linha 13", u"Linha 14", u"Linha 15"),
              0);
    ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(1), 0);
    const std::string tape = readFile("tape.txt");
    EXPECT_NE(tape.find("\n Linha: 002 \n"), std::string::npos);
    // The bold marker is not printed; the tape shows the line between asterisks instead.
    EXPECT_NE(tape.find("\n**Linha 6 em Negrito**\n"), std::string::npos);
    // The underline is a tape line of its own, with dashes under the words and none under the
    // leading space, so this text adds two lines to the count checked next.
    EXPECT_NE(tape.find("\n Linha7 sublinhada\n -----------------\n"), std::string::npos);
    // The report name, 3 + 15 lines and the underline.
    EXPECT_EQ(query(ZAVRO_Obter_Linhas_Impressas_RG, 10), "000020    ");
}

}  // namespace
