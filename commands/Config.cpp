// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVROConfigAliquota1Click() {}
void TForm1::ZAVROConfigRelatorioGerencial1Click() {}
void TForm1::ZAVROConfigFormaPagamento1Click() {}
void TForm1::ZAVROConfigTotalizadorNaoFiscal1Click() {}
void TForm1::ZAVROConfigCortePapel1Click() {}
void TForm1::ZAVROConfigHorarioVerao1Click() {}
void TForm1::ZAVROConfigEspacoEntreDocumentos1Click() {}
void TForm1::ZAVROConfigEspacoEntreLinhas1Click() {}
void TForm1::ZAVROConfigLogotipo1Click() {}
void TForm1::ZAVROConfigHabilitaLogotipo1Click() {}
void TForm1::ZAVROConfigOperador1Click() {}
void TForm1::ZAVROConfigOperadorEX1Click() {}
void TForm1::ZAVROConfigSerialImpressora1Click() {}
void TForm1::ZAVROConfigDadosSintegra1Click() {}
void TForm1::ZAVRODownLoadSegmentadoMFD1Click() {}
