// Menu group "ZAVRO_Cheque": the cheque station's setup, printing, endorsement and MICR reading.
#include "commands/OutputBuffer.h"
#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

void TForm1::ZAVROChequeConfigurarMoeda1Click() {
    Retorno = ZAVRO_Cheque_Configurar_Moeda(u"real", u"reais");
    atualizaRetorno(u"ZAVRO_Cheque_Configurar_Moeda");
}

void TForm1::ZAVROChequeConfigurarParametros11Click() {
    Retorno = ZAVRO_Cheque_Configurar_Parametros1(u"01", u"240", u"143", u"800", u"182", u"800", u"205");
    atualizaRetorno(u"ZAVRO_Cheque_Configurar_Parametros1");
}

void TForm1::ZAVROChequeConfigurarParametros21Click() {
    Retorno = ZAVRO_Cheque_Configurar_Parametros2(u"01", u"800", u"276", u"700", u"335", u"33", u"41", u"55",
                                                  u"700", u"460");
    atualizaRetorno(u"ZAVRO_Cheque_Configurar_Parametros2");
}

void TForm1::ZAVROChequeImprimir1Click() {
    // The amount is text without a separator, followed by its number of decimals: u"50000" with 2
    // is 500.00.
    Retorno = ZAVRO_Cheque_Imprimir(u"01", u"50000", 2, u"", u"São Paulo", u"10032005", u"");
    atualizaRetorno(u"ZAVRO_Cheque_Imprimir");
}

void TForm1::ZAVROChequeImprimirEX1Click() {
    // Differs from ZAVROChequeImprimir1Click in its first argument, u"745" instead of u"01", and
    // in the city, written here without its accent.
    Retorno = ZAVRO_Cheque_ImprimirEX(u"745", u"50000", 2, u"", u"Sao Paulo", u"10032005", u"");
    atualizaRetorno(u"ZAVRO_Cheque_ImprimirEX");
}

// An endorsement is spread over separate clicks: this one, ZAVROChequeImprimirEndosso1Click and
// ZAVROChequeEjetarEndosso1Click. Each makes its one call and reports it without looking at the
// others, which leaves the order to whoever clicks.
void TForm1::ZAVROChequePrepararEndosso1Click() {
    Retorno = ZAVRO_Cheque_Preparar_Endosso();
    atualizaRetorno(u"ZAVRO_Cheque_Preparar_Endosso");
}

void TForm1::ZAVROChequeEndosso1Click() {
    Retorno = ZAVRO_Endosso_Estacao_Cheque(u"50", u"0", 1);
    atualizaRetorno(u"ZAVRO_Endosso_Estacao_Cheque");
}

void TForm1::ZAVROChequeImprimirEndosso1Click() {
    Retorno = ZAVRO_Cheque_Imprimir_Endosso(u"Texto");
    atualizaRetorno(u"ZAVRO_Cheque_Imprimir_Endosso");
}

void TForm1::ZAVROChequeEjetarEndosso1Click() {
    Retorno = ZAVRO_Cheque_Ejetar_Endosso();
    atualizaRetorno(u"ZAVRO_Cheque_Ejetar_Endosso");
}

void TForm1::ZAVROChequeCancelarImpressao1Click() {
    Retorno = ZAVRO_Cheque_Cancelar_Impressao();
    atualizaRetorno(u"ZAVRO_Cheque_Cancelar_Impressao");
}

void TForm1::ZAVROEndossoEstcaoChequeEX1Click() {
    // Sends the same three values as ZAVROChequeEndosso1Click, with the text to print added in the
    // same call.
    Retorno = ZAVRO_Endosso_Estacao_ChequeEX(u"50", u"0", 1, u"Texto");
    atualizaRetorno(u"ZAVRO_Endosso_Estacao_ChequeEX");
}

void TForm1::ZAVROChequeLerMICR1Click() {
    // The library writes its answer here through data(), so the buffer has to live until text()
    // has read it for the message.
    OutputBuffer codigo(257);
    Retorno = ZAVRO_Cheque_Ler_MICR(codigo.data());
    atualizaRetorno(u"ZAVRO_Cheque_Ler_MICR");
    // Shown after the status update and whatever the result was, so after a refused call the box
    // holds whatever is in the buffer then.
    ShowMessage(QStringLiteral("Código do cheque: ") + codigo.text());
}
