// Menu group "ZAVRO_Autenticar": printing and reprinting an authentication.
#include "Retorno.h"
#include "TForm1.h"
#include "UnitDeclaracoesZavro.h"

void TForm1::ZAVROAutenticarImprimir1Click() {
    Retorno = ZAVRO_Autenticar_Imprimir(u"Texto");
    atualizaRetorno(u"ZAVRO_Autenticar_Imprimir");
}

void TForm1::ZAVROAutenticarReimprimir1Click() {
    Retorno = ZAVRO_Autenticar_Reimprimir();
    atualizaRetorno(u"ZAVRO_Autenticar_Reimprimir");
}
