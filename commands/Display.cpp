// Placeholder handlers until this menu group is written.
#include "TForm1.h"

void TForm1::ZAVRODisplayEnviarTexto1Click() {}
void TForm1::ZAVRODisplaySetCursor1Click() {}
void TForm1::ZAVRODisplayApagarTexto1Click() {}
void TForm1::ZAVRODisplayConfigurar1Click() {}
void TForm1::ZAVRODisplayInicializar1Click() {}
