// One library call with the library log off, on with a small log, and on with a log of a few weeks
// of a till (10 MB): the log's line is appended, so the last two should cost the same.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchFolder.h"
#include "UnitDeclaracoesZavro.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargeLogBytes = 10u * 1024u * 1024u;
constexpr const char* kLogLine = "2025-12-16 14:03:07 exec=0000 param=00 field=00 com=0000\n";

const fs::path& printerFolder() {
    static const fs::path folder = [] {
        const fs::path path = bench::benchFolder() / "printer";
        setenv("ZAVRO_EMU_DIR", path.c_str(), 1);
        if (ZAVRO_Serial_Abrir_Porta(38400, 3) != 0) {
            std::fprintf(stderr, "the emulator did not open its port in %s\n", path.c_str());
            std::exit(1);
        }
        return path;
    }();
    return folder;
}

// The log below files/c/<folder>, cut back or filled up to `bytes` of log lines.
void prepareLog(const char* folder, std::uintmax_t bytes) {
    const fs::path where = printerFolder() / "files" / "c" / folder;
    fs::create_directories(where);
    std::ofstream log(where / "InterfaceZavro.log", std::ios::binary | std::ios::trunc);
    const std::string line(kLogLine);
    for (std::uintmax_t written = 0; written < bytes; written += line.size()) {
        log << line;
    }
    log.close();
    ::sync();  // the filled log's write-back would otherwise run during the timed calls
}

void switchLog(const char16_t* folder, std::int32_t on, benchmark::State& state) {
    if (ZAVRO_Sys_Log(folder, on) != 0) {
        state.SkipWithError("Sys_Log refused");
    }
}

void timeStatusCalls(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZAVRO_Serial_Obter_Estado_Com());
    }
}

void BM_StatusCall_LogOff(benchmark::State& state) {
    printerFolder();
    switchLog(u"c:\\pequeno", 0, state);
    timeStatusCalls(state);
}

void BM_StatusCall_SmallLog(benchmark::State& state) {
    prepareLog("pequeno", 0);
    switchLog(u"c:\\pequeno", 1, state);
    timeStatusCalls(state);
    switchLog(u"c:\\pequeno", 0, state);
}

void BM_StatusCall_10MBLog(benchmark::State& state) {
    prepareLog("grande", kLargeLogBytes);
    switchLog(u"c:\\grande", 1, state);
    timeStatusCalls(state);
    switchLog(u"c:\\grande", 0, state);
}

// Fixed iterations, so each repetition starts from the log's stated size and adds 5000 lines (290 KB).
BENCHMARK(BM_StatusCall_LogOff)->Iterations(5000)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusCall_SmallLog)->Iterations(5000)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusCall_10MBLog)->Iterations(5000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
