// Menu group "ZAVRO_Serial": opening, closing and querying the printer's port.
#include "commands/OutputBuffer.h"
#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

void TForm1::ZAVROSerialAbrirPorta1Click() {
    // The port settings are constants, so the menu item makes the same request at each click.
    Retorno = ZAVRO_Serial_Abrir_Porta(38400, 3);
    atualizaRetorno(u"ZAVRO_Serial_Abrir_Porta");
}

void TForm1::ZAVROSerialAbrirFecharPortaCMD1Click() {
    Retorno = ZAVRO_Serial_Abrir_Fechar_Porta_CMD(38400, 1);
    atualizaRetorno(u"ZAVRO_Serial_Abrir_Fechar_Porta_CMD");
}

void TForm1::ZAVROSerialAbrirPortaAD1Click() {
    // Neither buffer's length is passed on, so 8 and 4 characters have to cover whatever the
    // library writes.
    OutputBuffer velocidade(8);
    OutputBuffer porta(4);
    Retorno = ZAVRO_Serial_Abrir_PortaAD(velocidade.data(), porta.data());
    atualizaRetorno(u"ZAVRO_Serial_Abrir_PortaAD");
    // No separator is added between the two texts, so a gap shows only if the first buffer's text
    // ends in blanks. The panel has been refreshed by the time this message is built.
    ShowMessage(QStringLiteral("Abrir PortaAD ") + velocidade.text() + porta.text());
}

void TForm1::ZAVROSerialAbrirPortaEx1Click() {
    Retorno = ZAVRO_Serial_Abrir_PortaEx();
    atualizaRetorno(u"ZAVRO_Serial_Abrir_PortaEx");
}

// Closing the port leaves the result panel as the previous command left it.
void TForm1::ZAVROSerialFecharPorta1Click() {
    Retorno = ZAVRO_Serial_Fechar_Porta();
}

void TForm1::ZAVROSerialObterEstadoCom1Click() {
    Retorno = ZAVRO_Serial_Obter_Estado_Com();
    atualizaRetorno(u"ZAVRO_Serial_Obter_Estado_Com");
}
