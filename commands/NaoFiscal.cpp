// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVRONaoFiscalAbrirComprovante1Click() {}
void TForm1::ZAVRONaoFiscalVenderItem1Click() {}
void TForm1::ZAVRONaoFiscalObterSubTotal1Click() {}
void TForm1::ZAVRONaoFiscalDescontoAcrescimoItem1Click() {}
void TForm1::ZAVRONaoFiscalDescontoAcrescimoSubtotal1Click() {}
void TForm1::ZAVRONaoFiscalPagamento1Click() {}
void TForm1::ZAVRONaoFiscalCancelarItem1Click() {}
void TForm1::ZAVRONaoFiscalCancelarUltimoItem1Click() {}
void TForm1::ZAVRONaoFiscalCancelarDescontoAcrescimoItem1Click() {}
void TForm1::ZAVRONaoFiscalCancelarDescontoAcrescimoSubtotal1Click() {}
void TForm1::ZAVRONaoFiscalCancelarComprovante1Click() {}
void TForm1::ZAVRONaoFiscalFecharComprovante1Click() {}
void TForm1::ZAVRONaoFiscalAbrirCCD1Click() {}
void TForm1::ZAVRONaoFiscalAbrirRelatorioGerencial1Click() {}
void TForm1::ZAVRONaoFiscalImprimirLinhaEX1Click() {}
void TForm1::ZAVRONaoFiscalImprimirLinha1Click() {}
void TForm1::ZAVRONaoFiscalImprimir15Linhas1Click() {}
void TForm1::ZAVRONaoFiscalFecharCCD1Click() {}
void TForm1::ZAVRONaoFiscalFecharRelatorioGerencial1Click() {}
void TForm1::ZAVRONaoFiscalCancelarCCD1Click() {}
void TForm1::ZAVRONaoFiscalCancelarPagamento1Click() {}
void TForm1::ZAVRONaoFiscalNovaParcelaCCD1Click() {}
void TForm1::ZAVRONaoFiscalNovaViaCCD1Click() {}
void TForm1::ZAVRONaoFiscalReimprimirCCD1Click() {}
void TForm1::ZAVRONaoFiscalSangria1Click() {}
void TForm1::ZAVRONaoFiscalFundoTroco1Click() {}
void TForm1::ZAVRONaoFiscalImprimirCodigoBarras1Click() {}
