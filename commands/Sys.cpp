// Menu group "ZAVRO_Sys": the library's ties to the host system (window, file wait, input lock, log).
// Each keeps the library's result in Retorno, so a failed call shows as "ERRO" on the panel.
#include <cstdint>

#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

// The handle is taken at the click: the native window may have been recreated since start-up.
void TForm1::ZAVROSysInformarHandleJanela1Click() {
    Retorno = ZAVRO_Sys_Informar_Handle_Janela(static_cast<std::intptr_t>(winId()));
    atualizaRetorno(u"ZAVRO_Sys_Informar_Handle_Janela");
}

void TForm1::ZAVROSysAtualizarJanela1Click() {
    Retorno = ZAVRO_Sys_Atualizar_Janela();
    atualizaRetorno(u"ZAVRO_Sys_Atualizar_Janela");
}

void TForm1::ZAVROSysAguardarArquivo1Click() {
    Retorno = ZAVRO_Sys_Aguardar_Arquivo(u"arquivo.txt", 5, 1, 0);
    atualizaRetorno(u"ZAVRO_Sys_Aguardar_Arquivo");
}

void TForm1::ZAVROSysBloquearEntradas1Click() {
    Retorno = ZAVRO_Sys_Bloquear_Entradas(1);
    atualizaRetorno(u"ZAVRO_Sys_Bloquear_Entradas");
}

// The folder text holds two backslashes: c, colon, backslash, backslash.
void TForm1::ZAVROSysLog1Click() {
    Retorno = ZAVRO_Sys_Log(u"c:\\\\", 1);
    atualizaRetorno(u"ZAVRO_Sys_Log");
}
