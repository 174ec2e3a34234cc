// Menu group "ZAVRO_RelatorioFiscal": X reading, Z reductions, fiscal-memory reading and opening the day.
#include <cstdint>

#include "commands/OutputBuffer.h"
#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

// Retorno is shared by the command handlers, and atualizaRetorno is given only the function's
// name, so the library's code has to be stored before the panel is refreshed.
void TForm1::ZAVRORelatorioFiscalLeituraX1Click() {
    Retorno = ZAVRO_RelatorioFiscal_LeituraX();
    atualizaRetorno(u"ZAVRO_RelatorioFiscal_LeituraX");
}

void TForm1::ZAVRORelatorioFiscalRZ1Click() {
    // No length goes to the library with this pointer, so 20 characters must be enough for the
    // number it writes.
    OutputBuffer numero(20);
    Retorno = ZAVRO_RelatorioFiscal_RZ(0, 0, 2, numero.data());
    atualizaRetorno(u"ZAVRO_RelatorioFiscal_RZ");
    ShowMessage(QStringLiteral("Redução Z número: ") + numero.text());
}

// The last argument repeats the buffer's length so the library knows how much it may write.
void TForm1::ZAVRORelatorioFiscalLeituraMF1Click() {
    OutputBuffer dados(10000);
    // Starts at 0 and is passed by address, so the first message shows 0 if the library leaves it
    // untouched.
    std::int32_t tamanho = 0;
    // Change this 10000 together with the buffer's size above; a larger value here would let the
    // library write past the end.
    Retorno = ZAVRO_RelatorioFiscal_Leitura_MF(u"1", u"10", 8, dados.data(), u"teste.txt", &tamanho, 10000);
    atualizaRetorno(u"ZAVRO_RelatorioFiscal_Leitura_MF");
    ShowMessage(QStringLiteral("Tamanho: ") + QString::number(tamanho));
    ShowMessage(QStringLiteral("Dados: ") + dados.text());
}

void TForm1::ZAVRORelatorioFiscalSalvarLeituraX1Click() {
    Retorno = ZAVRO_RelatorioFiscal_Salvar_LeituraX(u"LeituraX.txt");
    atualizaRetorno(u"ZAVRO_RelatorioFiscal_Salvar_LeituraX");
}

void TForm1::ZAVRORelatorioFiscalAbrirDia1Click() {
    Retorno = ZAVRO_RelatorioFiscal_Abrir_Dia();
    atualizaRetorno(u"ZAVRO_RelatorioFiscal_Abrir_Dia");
}

void TForm1::ZAVRORelatorioFiscal2Click() {
    Retorno = ZAVRO_RelatorioFiscal_RZEx(2);
    atualizaRetorno(u"ZAVRO_RelatorioFiscal_RZEx");
}
