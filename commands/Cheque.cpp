// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVROChequeConfigurarMoeda1Click() {}
void TForm1::ZAVROChequeConfigurarParametros11Click() {}
void TForm1::ZAVROChequeConfigurarParametros21Click() {}
void TForm1::ZAVROChequeImprimir1Click() {}
void TForm1::ZAVROChequeImprimirEX1Click() {}
void TForm1::ZAVROChequePrepararEndosso1Click() {}
void TForm1::ZAVROChequeEndosso1Click() {}
void TForm1::ZAVROChequeImprimirEndosso1Click() {}
void TForm1::ZAVROChequeEjetarEndosso1Click() {}
void TForm1::ZAVROChequeCancelarImpressao1Click() {}
void TForm1::ZAVROEndossoEstcaoChequeEX1Click() {}
void TForm1::ZAVROChequeLerMICR1Click() {}
