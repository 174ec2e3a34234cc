// A given number of sales, or of the yardsticks' commits, and nothing else: run under callgrind
// by sale_instructions.sh, which counts the instructions one of them takes. Unlike time, that
// count does not move with what the rest of the machine is doing.
//   bench_sale_loop sale|bare|sale-shaped|reference <count>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchFolder.h"
#include "PrinterUnderTest.h"
#include "ReferenceSale.h"
#include "SampleSale.h"
#include "UnitDeclaracoesZavro.h"
#include "Yardsticks.h"

namespace {

// The sales as the round-trip benchmark makes them, in receipts of the same length.
int runSales(int count) {
    bench::startPrinter();
    char status[21] = "                    ";
    for (int i = 0; i < count; ++i) {
        if (i % bench::kItemsPerReceipt == 0) {
            bench::openReceipt();
        }
        if (!bench::sellSampleItem(status)) {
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

// The reference sale in plain C (ReferenceSale.h).
int runReferenceSales(int count) {
    ReferenceSale* sale = reference_sale_open((bench::benchFolder() / "reference-sale.sqlite").c_str());
    int failed = sale == nullptr ? 1 : 0;
    for (int i = 0; i < count && failed == 0; ++i) {
        if (reference_sale_sell(sale) == 0) {
            std::fprintf(stderr, "sale %d failed\n", i);
            failed = 1;
        }
    }
    reference_sale_close(sale);
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc == 3 ? std::atoi(argv[2]) : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: %s sale|bare|sale-shaped|reference <count>\n", argv[0]);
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
    if (std::strcmp(argv[1], "reference") == 0) {
        return runReferenceSales(count);
    }
    std::fprintf(stderr, "unknown kind: %s\n", argv[1]);
    return 2;
}
