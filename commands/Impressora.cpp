// Menu group "ZAVRO_Impressora": cash drawer, paper feed and paper cut.
#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

// Sends one drawer, feed or cut command per click, stores its status in Retorno and then gives
// atualizaRetorno the command name; only the paper feed takes an argument.
void TForm1::ZAVROImpressoraAbrirGaveta1Click() {
    Retorno = ZAVRO_Impressora_Abrir_Gaveta();
    atualizaRetorno(u"ZAVRO_Impressora_Abrir_Gaveta");
}

void TForm1::ZAVROImpressoraAvancarPapel1Click() {
    Retorno = ZAVRO_Impressora_Avancar_Papel(5);
    atualizaRetorno(u"ZAVRO_Impressora_Avancar_Papel");
}

void TForm1::ZAVROImpressoraCortarPapel1Click() {
    Retorno = ZAVRO_Impressora_Cortar_Papel();
    atualizaRetorno(u"ZAVRO_Impressora_Cortar_Papel");
}
