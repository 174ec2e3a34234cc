// Runs the round-trip benchmarks in an offscreen application, then sets each round trip
// beside the bare durable commit measured in the same run (goal for the sale: 1.25x at the median,
// 1.5x at the p99 and 1.5x in CPU).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "LatencySamples.h"
#include "PrinterUnderTest.h"

namespace {

void printComparison() {
    const auto& summary = bench::latencySummary();
    const auto bare = summary.find("bare durable commit");
    if (bare == summary.end()) {
        return;
    }
    std::printf("\n%-48s %10s %10s %8s %8s %8s %8s\n", "round trip vs bare durable commit", "median_us",
                "p99_us", "cpu_us", "x median", "x p99", "x cpu");
    for (const auto& [key, figures] : summary) {
        std::printf("%-48s %10.1f %10.1f %8.1f %8.2f %8.2f %8.2f\n", key.c_str(), figures.medianMicroseconds,
                    figures.p99Microseconds, figures.cpuMicroseconds,
                    figures.medianMicroseconds / bare->second.medianMicroseconds,
                    figures.p99Microseconds / bare->second.p99Microseconds,
                    figures.cpuMicroseconds / bare->second.cpuMicroseconds);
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
    printComparison();
    return 0;
}
