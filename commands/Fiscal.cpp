// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVROFiscalAbrirCupom1Click() {}
void TForm1::ZAVROFiscalVenderItem1Click() {}
void TForm1::ZAVROFiscalObterSubTotal1Click() {}
void TForm1::ZAVROFiscalPagamento1Click() {}
void TForm1::ZAVROFiscalDescontoAcrescimoItem1Click() {}
void TForm1::ZAVROFiscalDescontoAcrescimoSubtotal1Click() {}
void TForm1::ZAVROFiscalCancelarCupom1Click() {}
void TForm1::ZAVROFiscalCancelarItem1Click() {}
void TForm1::ZAVROFiscalCancelarUltimoItem1Click() {}
void TForm1::ZAVROFiscalCancelarDescontoAcrescimoItem1Click() {}
void TForm1::ZAVROFiscalCancelarAcrescimoDescontoSubtotal1Click() {}
void TForm1::ZAVROFiscalCancelarItemParcial1Click() {}
void TForm1::ZAVROFiscalImprimirMensagem1Click() {}
void TForm1::ZAVROFiscalConfigurarCodigoBarrasMensagem1Click() {}
void TForm1::ZAVROFiscalFecharCupomEx1Click() {}
void TForm1::ZAVROFiscalFecharCupom1Click() {}
void TForm1::ZAVROFiscalMensagemAplicacao1Click() {}
