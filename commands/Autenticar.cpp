// Menu group "ZAVRO_Autenticar": printing and reprinting an authentication.
#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

void TForm1::ZAVROAutenticarImprimir1Click() {
    // The result is stored in Retorno ahead of atualizaRetorno, which is handed only the name of
    // the call, not its result.
    Retorno = ZAVRO_Autenticar_Imprimir(u"Texto");
    atualizaRetorno(u"ZAVRO_Autenticar_Imprimir");
}

void TForm1::ZAVROAutenticarReimprimir1Click() {
    Retorno = ZAVRO_Autenticar_Reimprimir();
    atualizaRetorno(u"ZAVRO_Autenticar_Reimprimir");
}
