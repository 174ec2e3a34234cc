// Menu group "ZAVRO_Display": the customer display's text, cursor and setup.
#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

// Drives the customer display with fixed sample arguments, one library call per click. The status
// goes into Retorno before atualizaRetorno is given the command name. No handler calls another or
// checks what was sent before, so the order of the commands is left to the user.
void TForm1::ZAVRODisplayEnviarTexto1Click() {
    Retorno = ZAVRO_Display_Enviar_Texto(u"Linha de texto");
    atualizaRetorno(u"ZAVRO_Display_Enviar_Texto");
}

void TForm1::ZAVRODisplaySetCursor1Click() {
    Retorno = ZAVRO_Display_Set_Cursor(0, 0, 0);
    atualizaRetorno(u"ZAVRO_Display_Set_Cursor");
}

void TForm1::ZAVRODisplayApagarTexto1Click() {
    Retorno = ZAVRO_Display_Apagar_Texto(0);
    atualizaRetorno(u"ZAVRO_Display_Apagar_Texto");
}

void TForm1::ZAVRODisplayConfigurar1Click() {
    Retorno = ZAVRO_Display_Configurar(3, 1, 1);
    atualizaRetorno(u"ZAVRO_Display_Configurar");
}

void TForm1::ZAVRODisplayInicializar1Click() {
    Retorno = ZAVRO_Display_Inicializar(1);
    atualizaRetorno(u"ZAVRO_Display_Inicializar");
}
