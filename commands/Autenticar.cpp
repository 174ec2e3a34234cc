// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVROAutenticarImprimir1Click() {}
void TForm1::ZAVROAutenticarReimprimir1Click() {}
