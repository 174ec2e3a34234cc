// A given number of sales, or of the yardsticks' commits, and nothing else: run under callgrind
// by sale_instructions.sh, which counts the instructions one of them takes. Unlike time, that
// count does not move with what the rest of the machine is doing.
//   bench_sale_loop sale|bare|sale-shaped <count>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "PrinterUnderTest.h"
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
