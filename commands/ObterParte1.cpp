// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVROObterDadosUsuario1Click() {}
void TForm1::ZAVROObterTabelaAliquotas1Click() {}
void TForm1::ZAVROObterTotalJornada1Click() {}
void TForm1::ZAVROObterTabelaPagamentos1Click() {}
void TForm1::ZAVROObterTabelaNaoFiscais1Click() {}
void TForm1::ZAVROObterTabelaRelatoriosGerenciais1Click() {}
void TForm1::ZAVROObterTotalCancelado1Click() {}
void TForm1::ZAVROObterTotalAliquotas1Click() {}
void TForm1::ZAVROObterTotalBruto1Click() {}
void TForm1::ZAVROObterTotalDescontos1Click() {}
void TForm1::ZAVROObterTotalTroco1Click() {}
void TForm1::ZAVROObterTotalAcrescimos1Click() {}
void TForm1::ZAVROObterDadosImpressora1Click() {}
void TForm1::ZAVROObterClicheUsuario1Click() {}
void TForm1::ZAVROObterDataHoraJornada1Click() {}
void TForm1::ZAVROObterNumeroECFLoja1Click() {}
void TForm1::ZAVROObterHoraRelogio1Click() {}
void TForm1::ZAVROObterSimboloMoeda1Click() {}
void TForm1::ZAVROObterCasasDecimais1Click() {}
void TForm1::ZAVROObterContadores1Click() {}
void TForm1::ZAVROObterEstadoImpressora1Click() {}
void TForm1::ZAVROObterGT1Click() {}
void TForm1::ZAVROObterLinhasImpressas1Click() {}
