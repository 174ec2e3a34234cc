// Runs the round-trip benchmarks in an offscreen application, then sets each round trip
// beside the bare durable commit and the reference sale in plain C measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <string>

#include "LatencySamples.h"
#include "PrinterUnderTest.h"

namespace {

// Every round trip divided by the one kept under `base`.
void printComparison(const std::string& base, const char* title) {
    const auto& summary = bench::latencySummary();
    const auto yardstick = summary.find(base);
    if (yardstick == summary.end()) {
        return;
    }
    const bench::LatencyFigures& by = yardstick->second;
    std::printf("\n%-48s %10s %10s %8s %8s %8s %8s\n", title, "median_us", "p99_us", "cpu_us", "x median",
                "x p99", "x cpu");
    for (const auto& [key, figures] : summary) {
        std::printf("%-48s %10.1f %10.1f %8.1f %8.2f %8.2f %8.2f\n", key.c_str(), figures.medianMicroseconds,
                    figures.p99Microseconds, figures.cpuMicroseconds,
                    figures.medianMicroseconds / by.medianMicroseconds,
                    figures.p99Microseconds / by.p99Microseconds,
                    figures.cpuMicroseconds / by.cpuMicroseconds);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::startPrinter();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printComparison("bare durable commit", "round trip vs bare durable commit");
    // Goal for the library's sale: 1.2x in CPU, 1.0x at the median, 1.5x at the p99.
    printComparison(bench::kReferenceSaleKey, "round trip vs reference sale (plain C)");
    return 0;
}
