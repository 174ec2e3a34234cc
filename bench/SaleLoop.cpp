// A given number of sales, or of the yardsticks' commits, and nothing else: run under callgrind
// by sale_instructions.sh, which counts the instructions one of them takes. Unlike time, that
// count does not move with what the rest of the machine is doing.
//   bench_sale_loop sale|bare|sale-shaped <count>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "BenchFolder.h"
#include "UnitDeclaracoesZavro.h"
#include "Yardsticks.h"

namespace {

constexpr int kItemsPerReceipt = 50;

// The sale as the benchmark makes it: the menu's sample arguments, then the status query; a new
// receipt every 50 items.
int runSales(int count) {
    const std::filesystem::path folder = bench::benchFolder() / "printer";
    setenv("ZAVRO_EMU_DIR", folder.c_str(), 1);
    if (ZAVRO_Serial_Abrir_Porta(38400, 3) != 0) {
        std::fprintf(stderr, "the library did not open its port in %s\n", folder.c_str());
        return 1;
    }
    ZAVRO_RelatorioFiscal_Abrir_Dia();
    // The status query writes into 20 characters the caller offers, as the program's string does.
    char status[] = "                    ";
    for (int i = 0; i < count; ++i) {
        if (i % kItemsPerReceipt == 0) {
            ZAVRO_Fiscal_Cancelar_Cupom();
            ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1);
        }
        if (ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta",
                                     1) != 0 ||
            ZAVRO_Obter_Estado_Impressora(status) != 0) {
            std::fprintf(stderr, "sale %d failed\n", i);
            return 1;
        }
    }
    ZAVRO_Serial_Fechar_Porta();
    return 0;
}

template <class Yardstick>
int runCommits(int count) {
    Yardstick yardstick;
    for (int i = 0; i < count; ++i) {
        if (!yardstick.commit()) {
            std::fprintf(stderr, "commit %d failed\n", i);
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc == 3 ? std::atoi(argv[2]) : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: %s sale|bare|sale-shaped <count>\n", argv[0]);
        return 2;
    }
    if (std::strcmp(argv[1], "sale") == 0) {
        return runSales(count);
    }
    if (std::strcmp(argv[1], "bare") == 0) {
        return runCommits<bench::BareCommit>(count);
    }
    if (std::strcmp(argv[1], "sale-shaped") == 0) {
        return runCommits<bench::SaleShapedCommit>(count);
    }
    std::fprintf(stderr, "unknown kind: %s\n", argv[1]);
    return 2;
}
