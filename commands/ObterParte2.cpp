// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVROObterLinhasImpressasRG1Click() {}
void TForm1::ZAVROObterLinhasImpressasCCD1Click() {}
void TForm1::ZAVROObterLinhasImpressasVendas1Click() {}
void TForm1::ZAVROObterLinhasImpressasPagamentos1Click() {}
void TForm1::ZAVROObterTotalItensVendidos1Click() {}
void TForm1::ZAVROObterEstadoMemoriaFiscal1Click() {}
void TForm1::ZAVROObterEstadoMFD1Click() {}
void TForm1::ZAVROObterTotalLeiturasXImpressas1Click() {}
void TForm1::ZAVROObterDadosJornada1Click() {}
void TForm1::ZAVROObterCaracteresLinha1Click() {}
void TForm1::ZAVROObterOperador1Click() {}
void TForm1::ZAVROObterNumeroUltimoItem1Click() {}
void TForm1::ZAVROObterInformacaoItem1Click() {}
void TForm1::ZAVROObterEstadoCupom1Click() {}
void TForm1::ZAVROObterInformacaoUltimoDocumento1Click() {}
void TForm1::ZAVROObterEstadoCortePapel1Click() {}
void TForm1::ZAVROObterEstadoHorarioVerao1Click() {}
void TForm1::ZAVROObterVendaBruta1Click() {}
void TForm1::ZAVROObterMensagemErro1Click() {}
void TForm1::ZAVROObterDadosMFMFD1Click() {}
void TForm1::ZAVROObterVersaoDLL1Click() {}
void TForm1::ZAVROTotalJornadaEX1Click() {}
void TForm1::ZAVROObterDadosUltimaRZ1Click() {}
void TForm1::ZAVROObterDadosArquivosMFMFD1Click() {}
void TForm1::ZAVROSepararAtoCOTEPE1Click() {}
void TForm1::ZAVROSalvarBinarioMF1Click() {}
void TForm1::ZAVROObterArquivoBinarioMFD1Click() {}
