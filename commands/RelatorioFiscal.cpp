// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVRORelatorioFiscalLeituraX1Click() {}
void TForm1::ZAVRORelatorioFiscalRZ1Click() {}
void TForm1::ZAVRORelatorioFiscalLeituraMF1Click() {}
void TForm1::ZAVRORelatorioFiscalSalvarLeituraX1Click() {}
void TForm1::ZAVRORelatorioFiscalAbrirDia1Click() {}
void TForm1::ZAVRORelatorioFiscal2Click() {}
