// Menu group "ZAVRO_NaoFiscal": non-fiscal receipts, vouchers, management reports and free text.
#include "commands/OutputBuffer.h"
#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

// Runs the non-fiscal commands with fixed sample values: receipts, CCD vouchers, management
// reports, free text and cash movements. Each click makes one library call, stores the status in
// Retorno and gives atualizaRetorno the command name. No open document is tracked here, so opening
// before printing and closing afterwards is left to the user. Only the subtotal reads text back
// and shows it in a message.
void TForm1::ZAVRONaoFiscalAbrirComprovante1Click() {
    Retorno = ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Abrir_Comprovante");
}

void TForm1::ZAVRONaoFiscalVenderItem1Click() {
    // Shorter than the fiscal sale: one text, then an amount as plain digits with its integer, and
    // no description or unit.
    Retorno = ZAVRO_NaoFiscal_Vender_Item(u"3", u"15000", 3);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Vender_Item");
}

void TForm1::ZAVRONaoFiscalObterSubTotal1Click() {
    // Room for 20 characters plus the NUL. The library is not told this size, so it has to cover
    // the longest subtotal text.
    OutputBuffer subtotal(20);
    Retorno = ZAVRO_NaoFiscal_Obter_SubTotal(subtotal.data());
    atualizaRetorno(u"ZAVRO_NaoFiscal_Obter_SubTotal");
    // text() does not trim, so blanks that the library left in place stay in the message.
    ShowMessage(QStringLiteral("Subtotal: ") + subtotal.text());
}

void TForm1::ZAVRONaoFiscalDescontoAcrescimoItem1Click() {
    Retorno = ZAVRO_NaoFiscal_Desconto_Acrescimo_Item(u"9000", 3, 1, 0);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Desconto_Acrescimo_Item");
}

void TForm1::ZAVRONaoFiscalDescontoAcrescimoSubtotal1Click() {
    Retorno = ZAVRO_NaoFiscal_Desconto_Acrescimo_Subtotal(u"9000", 3, 1, 0);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Desconto_Acrescimo_Subtotal");
}

void TForm1::ZAVRONaoFiscalPagamento1Click() {
    Retorno = ZAVRO_NaoFiscal_Pagamento(u"1", u"5000", 3, u"", u"");
    atualizaRetorno(u"ZAVRO_NaoFiscal_Pagamento");
}

void TForm1::ZAVRONaoFiscalCancelarItem1Click() {
    Retorno = ZAVRO_NaoFiscal_Cancelar_Item(u"2");
    atualizaRetorno(u"ZAVRO_NaoFiscal_Cancelar_Item");
}

void TForm1::ZAVRONaoFiscalCancelarUltimoItem1Click() {
    Retorno = ZAVRO_NaoFiscal_Cancelar_Ultimo_Item();
    atualizaRetorno(u"ZAVRO_NaoFiscal_Cancelar_Ultimo_Item");
}

void TForm1::ZAVRONaoFiscalCancelarDescontoAcrescimoItem1Click() {
    Retorno = ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Item(1);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Item");
}

void TForm1::ZAVRONaoFiscalCancelarDescontoAcrescimoSubtotal1Click() {
    Retorno = ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Subtotal(1);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Subtotal");
}

void TForm1::ZAVRONaoFiscalCancelarComprovante1Click() {
    Retorno = ZAVRO_NaoFiscal_Cancelar_Comprovante();
    atualizaRetorno(u"ZAVRO_NaoFiscal_Cancelar_Comprovante");
}

void TForm1::ZAVRONaoFiscalFecharComprovante1Click() {
    Retorno = ZAVRO_NaoFiscal_Fechar_Comprovante(1);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Fechar_Comprovante");
}

void TForm1::ZAVRONaoFiscalAbrirCCD1Click() {
    // ZAVRONaoFiscalCancelarCCD1Click repeats these four values to refer to the same voucher;
    // change both together.
    Retorno = ZAVRO_NaoFiscal_Abrir_CCD(u"3", u"1000", 2, u"1");
    atualizaRetorno(u"ZAVRO_NaoFiscal_Abrir_CCD");
}

void TForm1::ZAVRONaoFiscalAbrirRelatorioGerencial1Click() {
    Retorno = ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1");
    atualizaRetorno(u"ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial");
}

// Three lines in one text; the blanks around the second line are part of the sample.
void TForm1::ZAVRONaoFiscalImprimirLinhaEX1Click() {
    // In this ordinary literal \r\n is a real carriage return and line feed, two characters per
    // break. The text is therefore 10 + 2 + 12 + 2 + 10 = 36 characters long, passed as a single
    // argument.
    Retorno = ZAVRO_NaoFiscal_Imprimir_LinhaEX(u"Linha: 001\r\n Linha: 002 \r\nLinha: 003");
    atualizaRetorno(u"ZAVRO_NaoFiscal_Imprimir_LinhaEX");
}

void TForm1::ZAVRONaoFiscalImprimirLinha1Click() {
    // One line without a line break in the text, in contrast to the EX variant above.
    Retorno = ZAVRO_NaoFiscal_Imprimir_Linha(u"Linha Texto");
    atualizaRetorno(u"ZAVRO_NaoFiscal_Imprimir_Linha");
}

// "<AN>" and "<AS>" are the printer's bold and underline markers; they go through as they are.
void TForm1::ZAVRONaoFiscalImprimir15Linhas1Click() {
    Retorno = ZAVRO_NaoFiscal_Imprimir_15Linhas(u"Linha 1", u"Linha 2", u"Linha 3", u"Linha 4", u"Linha 5",
                                                u"<AN>Linha 6 em Negrito", u"<AS> Linha7 sublinhada",
                                                u"Linha 8", u"Linha 9", u"Linha 10", u"Linha 11", u"Linha12",
                                                u"Linha 13", u"Linha 14", u"Linha 15");
    atualizaRetorno(u"ZAVRO_NaoFiscal_Imprimir_15Linhas");
}

void TForm1::ZAVRONaoFiscalFecharCCD1Click() {
    Retorno = ZAVRO_NaoFiscal_Fechar_CCD(1);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Fechar_CCD");
}

void TForm1::ZAVRONaoFiscalFecharRelatorioGerencial1Click() {
    Retorno = ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(1);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial");
}

void TForm1::ZAVRONaoFiscalCancelarCCD1Click() {
    // The first four arguments match the sample that opens the CCD; the fifth, "1607", is passed
    // only here.
    Retorno = ZAVRO_NaoFiscal_Cancelar_CCD(u"3", u"1000", 2, u"1", u"1607");
    atualizaRetorno(u"ZAVRO_NaoFiscal_Cancelar_CCD");
}

void TForm1::ZAVRONaoFiscalCancelarPagamento1Click() {
    // Two texts come before the amount, so the digits "37500" are the third argument, followed by
    // their integer.
    Retorno = ZAVRO_NaoFiscal_Cancelar_Pagamento(u"1", u"2", u"37500", 3);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Cancelar_Pagamento");
}

void TForm1::ZAVRONaoFiscalNovaParcelaCCD1Click() {
    // No argument says which voucher is meant, and this code keeps none, so the choice rests with
    // the library and the printer. The same holds for the extra copy and the reprint below.
    Retorno = ZAVRO_NaoFiscal_Nova_Parcela_CCD();
    atualizaRetorno(u"ZAVRO_NaoFiscal_Nova_Parcela_CCD");
}

void TForm1::ZAVRONaoFiscalNovaViaCCD1Click() {
    Retorno = ZAVRO_NaoFiscal_Nova_Via_CCD();
    atualizaRetorno(u"ZAVRO_NaoFiscal_Nova_Via_CCD");
}

void TForm1::ZAVRONaoFiscalReimprimirCCD1Click() {
    Retorno = ZAVRO_NaoFiscal_Reimprimir_CCD();
    atualizaRetorno(u"ZAVRO_NaoFiscal_Reimprimir_CCD");
}

void TForm1::ZAVRONaoFiscalSangria1Click() {
    // Same amount and integer as the change-fund handler below, so only the command tells the two
    // apart.
    Retorno = ZAVRO_NaoFiscal_Sangria(u"35000", 3);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Sangria");
}

void TForm1::ZAVRONaoFiscalFundoTroco1Click() {
    Retorno = ZAVRO_NaoFiscal_Fundo_Troco(u"35000", 3);
    atualizaRetorno(u"ZAVRO_NaoFiscal_Fundo_Troco");
}

void TForm1::ZAVRONaoFiscalImprimirCodigoBarras1Click() {
    // The code to print comes last, after five integers. It is text because its thirteen digits,
    // 1234567890123, exceed the 32-bit limit of 2147483647.
    Retorno = ZAVRO_NaoFiscal_Imprimir_Codigo_Barras(2, 100, 4, 2, 0, u"1234567890123");
    atualizaRetorno(u"ZAVRO_NaoFiscal_Imprimir_Codigo_Barras");
}
