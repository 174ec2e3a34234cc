// The virtual printer with its durable store in a fresh folder on the same disk as the bare
// SQLite commit it is compared with.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "PrinterUnderTest.h"
#include "UnitDeclaracoesZavro.h"

namespace bench {

const char* printerName() {
    return "emulator";
}

void startPrinter() {
    const std::filesystem::path folder = benchFolder() / "printer";
    setenv("ZAVRO_EMU_DIR", folder.c_str(), 1);
    if (ZAVRO_Serial_Abrir_Porta(38400, 3) != 0) {
        std::fprintf(stderr, "the emulator did not open its port in %s\n", folder.c_str());
        std::exit(1);
    }
    ZAVRO_RelatorioFiscal_Abrir_Dia();
}

void openReceipt() {
    ZAVRO_Fiscal_Cancelar_Cupom();
    ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1);
}

void tidyPrinter() {}

}  // namespace bench
