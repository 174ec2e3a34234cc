// A library that exports one function of the 148: the program must refuse to start on it.
#include "UnitDeclaracoesZavro.h"

extern "C" int32_t ZAVRO_Serial_Fechar_Porta(void) { return 0; }
