// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVROSysInformarHandleJanela1Click() {}
void TForm1::ZAVROSysAtualizarJanela1Click() {}
void TForm1::ZAVROSysAguardarArquivo1Click() {}
void TForm1::ZAVROSysBloquearEntradas1Click() {}
void TForm1::ZAVROSysLog1Click() {}
