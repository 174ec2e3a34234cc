// Menu group "ZAVRO_Fiscal": the fiscal receipt, from opening to closing.
#include "commands/OutputBuffer.h"
#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

// Runs the fiscal receipt commands with fixed sample values, one library call per click. The
// status is stored in Retorno, then atualizaRetorno is given the command name. Nothing about the
// receipt is remembered between clicks, so the sequence of opening, selling, paying and closing is
// up to the user. The subtotal and the extended closing also read text back through an
// OutputBuffer and show it after the refresh.
void TForm1::ZAVROFiscalAbrirCupom1Click() {
    Retorno = ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1);
    atualizaRetorno(u"ZAVRO_Fiscal_Abrir_Cupom");
}

void TForm1::ZAVROFiscalVenderItem1Click() {
    // The two amounts are digit strings without a separator, each followed by its own integer:
    // "1000" with 3, then "3500" with 3. Keep each pair together when changing the sample.
    Retorno =
        ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta", 1);
    atualizaRetorno(u"ZAVRO_Fiscal_Vender_Item");
}

void TForm1::ZAVROFiscalObterSubTotal1Click() {
    // Only a bare pointer reaches the library, with no length beside it, so the size chosen here
    // has to cover the longest answer: 20 characters plus the NUL.
    OutputBuffer subtotal(20);
    Retorno = ZAVRO_Fiscal_Obter_SubTotal(subtotal.data());
    atualizaRetorno(u"ZAVRO_Fiscal_Obter_SubTotal");
    // Shown whatever Retorno holds; if the library wrote nothing, the label is followed by 20
    // blanks.
    ShowMessage(QStringLiteral("Subtotal: ") + subtotal.text());
}

void TForm1::ZAVROFiscalPagamento1Click() {
    Retorno = ZAVRO_Fiscal_Pagamento(u"1", u"20000", 3, u"", u"");
    atualizaRetorno(u"ZAVRO_Fiscal_Pagamento");
}

void TForm1::ZAVROFiscalDescontoAcrescimoItem1Click() {
    Retorno = ZAVRO_Fiscal_Desconto_Acrescimo_Item(u"250", 3, 1, 0);
    atualizaRetorno(u"ZAVRO_Fiscal_Desconto_Acrescimo_Item");
}

void TForm1::ZAVROFiscalDescontoAcrescimoSubtotal1Click() {
    // Same four sample arguments as the item version, so only the library function sets the two
    // apart.
    Retorno = ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(u"250", 3, 1, 0);
    atualizaRetorno(u"ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal");
}

void TForm1::ZAVROFiscalCancelarCupom1Click() {
    Retorno = ZAVRO_Fiscal_Cancelar_Cupom();
    atualizaRetorno(u"ZAVRO_Fiscal_Cancelar_Cupom");
}

void TForm1::ZAVROFiscalCancelarItem1Click() {
    // The item is picked by the fixed text "2", whereas cancelling the last item takes no
    // argument.
    Retorno = ZAVRO_Fiscal_Cancelar_Item(u"2");
    atualizaRetorno(u"ZAVRO_Fiscal_Cancelar_Item");
}

void TForm1::ZAVROFiscalCancelarUltimoItem1Click() {
    Retorno = ZAVRO_Fiscal_Cancelar_Ultimo_Item();
    atualizaRetorno(u"ZAVRO_Fiscal_Cancelar_Ultimo_Item");
}

void TForm1::ZAVROFiscalCancelarDescontoAcrescimoItem1Click() {
    Retorno = ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item(1);
    atualizaRetorno(u"ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item");
}

// The library exports this one with "Acrescimo" before "Desconto", unlike its neighbours.
void TForm1::ZAVROFiscalCancelarAcrescimoDescontoSubtotal1Click() {
    Retorno = ZAVRO_Fiscal_Cancelar_Acrescimo_Desconto_Subtotal(1);
    atualizaRetorno(u"ZAVRO_Fiscal_Cancelar_Acrescimo_Desconto_Subtotal");
}

void TForm1::ZAVROFiscalCancelarItemParcial1Click() {
    // Item text first, then an amount and its integer, paired as in the sale.
    Retorno = ZAVRO_Fiscal_Cancelar_Item_Parcial(u"2", u"3000", 3);
    atualizaRetorno(u"ZAVRO_Fiscal_Cancelar_Item_Parcial");
}

void TForm1::ZAVROFiscalImprimirMensagem1Click() {
    // The eight texts all differ, so a swapped pair can be recognised in the output.
    Retorno = ZAVRO_Fiscal_Imprimir_Mensagem(u"Linha1", u"2", u"3", u"4", u"5", u"6", u"7", u"8");
    atualizaRetorno(u"ZAVRO_Fiscal_Imprimir_Mensagem");
}

void TForm1::ZAVROFiscalConfigurarCodigoBarrasMensagem1Click() {
    Retorno = ZAVRO_Fiscal_Configurar_Codigo_Barras_Mensagem(2, 2, 100, 4, 2, 1);
    atualizaRetorno(u"ZAVRO_Fiscal_Configurar_Codigo_Barras_Mensagem");
}

void TForm1::ZAVROFiscalFecharCupomEx1Click() {
    OutputBuffer total(20);
    // This closing hands a text back through the buffer; ZAVROFiscalFecharCupom1Click passes two
    // integers instead and shows no total.
    Retorno = ZAVRO_Fiscal_Fechar_CupomEx(total.data());
    atualizaRetorno(u"ZAVRO_Fiscal_Fechar_CupomEx");
    ShowMessage(QStringLiteral("Total do cupom: ") + total.text());
}

void TForm1::ZAVROFiscalFecharCupom1Click() {
    Retorno = ZAVRO_Fiscal_Fechar_Cupom(1, 0);
    atualizaRetorno(u"ZAVRO_Fiscal_Fechar_Cupom");
}

void TForm1::ZAVROFiscalMensagemAplicacao1Click() {
    Retorno = ZAVRO_Fiscal_Mensagem_Aplicacao(u"Programa de testes DLL HL Zavro", u"Ver 1.0");
    atualizaRetorno(u"ZAVRO_Fiscal_Mensagem_Aplicacao");
}
