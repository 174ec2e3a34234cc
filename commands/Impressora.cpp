// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVROImpressoraAbrirGaveta1Click() {}
void TForm1::ZAVROImpressoraAvancarPapel1Click() {}
void TForm1::ZAVROImpressoraCortarPapel1Click() {}
