// A year of a busy till against a new printer, in one run: each benchmark runs on both (argument
// 0 the new printer, 1 the year), so their ratio is read off one table. The year is built once
// (bench/YearFixture) into the build folder's cache and copied for the run; its size is
// ZAVRO_YEAR_SIZE ("days x receipts x items", default 300x500x10).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "DeviceInstance.h"
#include "LatencySamples.h"
#include "PanelWindow.h"
#include "SampleSale.h"
#include "UnitDeclaracoesZavro.h"
#include "YearFixture.h"
#include "runtime/device/ControlPanel.h"
#include "runtime/device/Device.h"
#include "runtime/device/StateDirectory.h"
#include "store/Store.h"
#include "store/StoreLayout.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bench::YearSize yearSize() {
    bench::YearSize size;
    if (const char* text = std::getenv("ZAVRO_YEAR_SIZE")) {
        std::sscanf(text, "%dx%dx%d", &size.days, &size.receiptsPerDay, &size.itemsPerReceipt);
    }
    return size;
}

std::string sizeName(const bench::YearSize& size) {
    return std::to_string(size.days) + "x" + std::to_string(size.receiptsPerDay) + "x" +
           std::to_string(size.itemsPerReceipt);
}

// The year as built once, under the build folder, named by its size and the store's layout; built
// where a flush costs nothing (a memory file system when there is one) and moved there.
fs::path cachedYear() {
    const bench::YearSize size = yearSize();
    const fs::path cache =
        fs::path(ZAVRO_YEAR_CACHE) / (sizeName(size) + "-layout" + zavro::emu::layout::kCurrentVersion);
    if (fs::exists(cache / zavro::emu::kStoreFileName)) {
        return cache;
    }
    const fs::path scratch = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : bench::benchFolder()) /
                             ("zavro-year-" + std::to_string(getpid()));
    fs::remove_all(scratch);
    std::fprintf(stderr, "building the year %s in %s...\n", sizeName(size).c_str(), scratch.c_str());
    const auto start = Clock::now();
    std::string error;
    if (!bench::buildYear(scratch, size, error)) {
        std::fprintf(stderr, "the year could not be built: %s\n", error.c_str());
        std::exit(1);
    }
    std::fprintf(stderr, "year built in %.0f s\n",
                 std::chrono::duration<double>(Clock::now() - start).count());
    fs::create_directories(cache.parent_path());
    fs::remove_all(cache);
    fs::copy(scratch, cache, fs::copy_options::recursive);
    fs::remove_all(scratch);
    return cache;
}

enum Which { kNew = 0, kYear = 1 };

struct Printer {
    fs::path folder;
    std::time_t nextMorning = 0;  // the printer's clock at the next day it opens
};

Printer& printer(int which) {
    static std::array<Printer, 2> printers = [] {
        const bench::YearSize size = yearSize();
        const fs::path year = bench::benchFolder() / "year";
        fs::copy(cachedYear(), year, fs::copy_options::recursive);
        // The copy's 800 MB would otherwise reach the disk at the store's first flush, in a call.
        ::sync();
        return std::array<Printer, 2>{Printer{bench::benchFolder() / "new", bench::dayAfterYear(size)},
                                      Printer{year, bench::dayAfterYear(size)}};
    }();
    return printers[which];
}

const char* nameOf(int which) {
    return which == kYear ? "year" : "new";
}

// The library's printer becomes this one, its port closed. The new printer is one day of the same
// till (bench/YearFixture) made before its first use, so both hold every kind of document as their
// last and differ only in how much lies behind it.
void use(int which) {
    static bool newPrinterReady = false;
    if (which == kNew && !newPrinterReady) {
        newPrinterReady = true;
        std::string error;
        if (!bench::buildYear(printer(kNew).folder, {1, 100, 10}, error)) {
            std::fprintf(stderr, "the new printer's day was refused: %s\n", error.c_str());
            std::exit(1);
        }
        ::sync();
    }
    ZAVRO_Serial_Fechar_Porta();
    setenv(zavro::emu::kStateDirVariable, printer(which).folder.c_str(), 1);
    zavro::emu::exports::resetDevice();
}

// The next day on the printer's clock, opened; false when a call was refused.
bool openNextDay(int which) {
    Printer& p = printer(which);
    ZAVRO_Serial_Fechar_Porta();
    if (!bench::setPrinterClockTo(p.folder, p.nextMorning)) {
        return false;
    }
    p.nextMorning += 24 * 60 * 60;
    return ZAVRO_Serial_Abrir_Porta(38400, 3) == 0 && ZAVRO_RelatorioFiscal_Abrir_Dia() == 0;
}

bool closeDay() {
    std::u16string number(4, u' ');
    return ZAVRO_RelatorioFiscal_RZ(0, 0, 2, number.data()) == 0;
}

bool sellReceipts(int count) {
    char status[21] = "                    ";
    for (int r = 0; r < count; ++r) {
        if (ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 0) != 0) {
            return false;
        }
        for (int i = 0; i < 10; ++i) {
            if (!bench::sellSampleItem(status)) {
                return false;
            }
        }
        std::u16string due(20, u' ');
        if (ZAVRO_Fiscal_Obter_SubTotal(due.data()) != 0 ||
            ZAVRO_Fiscal_Pagamento(u"1", u"5000", 2, u"", u"") != 0 || ZAVRO_Fiscal_Fechar_Cupom(0, 0) != 0) {
            return false;
        }
    }
    return true;
}

std::string key(const char* what, int which) {
    return std::string(what) + ", " + nameOf(which);
}

// Times `call` per iteration; `before` runs untimed ahead of each. Reports median, p99 and CPU.
template <class Before, class Call>
void timeCalls(benchmark::State& state, const char* what, Before before, Call call) {
    bench::LatencySamples samples;
    for (auto _ : state) {
        if (!before()) {
            state.SkipWithError("a call before the timed one was refused");
            return;
        }
        samples.startCall();
        const bool ok = call();
        state.SetIterationTime(std::chrono::duration<double>(samples.endCall()).count());
        if (!ok) {
            state.SkipWithError("the timed call was refused");
            return;
        }
    }
    samples.report(state, key(what, static_cast<int>(state.range(0))));
}

void BM_Sale(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    if (!openNextDay(which)) {
        state.SkipWithError("the day did not open");
        return;
    }
    char status[21] = "                    ";
    int items = bench::kItemsPerReceipt;
    timeCalls(
        state, "sale (Vender_Item + status)",
        [&] {
            if (items++ < bench::kItemsPerReceipt) {
                return true;
            }
            items = 1;
            ZAVRO_Fiscal_Cancelar_Cupom();
            return ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 0) == 0;
        },
        [&] { return bench::sellSampleItem(status); });
    ZAVRO_Fiscal_Cancelar_Cupom();
    closeDay();
}

// A sale right after another process (the panel, zavro-emu) committed a change: the library reads
// what changed before it sells.
void BM_SaleAfterOtherCommit(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    if (!openNextDay(which) || ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 0) != 0) {
        state.SkipWithError("the day did not open");
        return;
    }
    zavro::emu::ControlPanel* other = bench::controlPanelOf(printer(which).folder);
    char status[21] = "                    ";
    int items = 0;
    timeCalls(
        state, "sale after another process's commit",
        [&] {
            if (++items == bench::kItemsPerReceipt) {
                items = 0;
                ZAVRO_Fiscal_Cancelar_Cupom();
                ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 0);
            }
            return other != nullptr && other->changePrinter([](zavro::emu::PrinterCondition& c) {
                c.drawerOpen = !c.drawerOpen;
            });
        },
        [&] { return bench::sellSampleItem(status); });
    ZAVRO_Fiscal_Cancelar_Cupom();
    closeDay();
}

void BM_StatusQuery(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    ZAVRO_Serial_Abrir_Porta(38400, 3);
    char status[21] = "                    ";
    timeCalls(
        state, "status query", [] { return true; },
        [&] { return ZAVRO_Obter_Estado_Impressora(status) == 0; });
}

// The port closed and opened again by a program that keeps running.
void BM_OpenPort(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    ZAVRO_Serial_Abrir_Porta(38400, 3);
    timeCalls(
        state, "Abrir_Porta", [] { return ZAVRO_Serial_Fechar_Porta() == 0; },
        [] { return ZAVRO_Serial_Abrir_Porta(38400, 3) == 0; });
}

// A program's first port opening: the store opened and checked.
void BM_FirstOpenPort(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    timeCalls(
        state, "first Abrir_Porta of a process",
        [&] {
            use(which);
            return true;
        },
        [] { return ZAVRO_Serial_Abrir_Porta(38400, 3) == 0; });
}

void BM_OpenStore(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    const fs::path file = printer(which).folder / zavro::emu::kStoreFileName;
    timeCalls(
        state, "Store::open", [] { return true; },
        [&] {
            std::string error;
            return zavro::emu::Store::open(file, error) != nullptr;
        });
}

void BM_OpenDay(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    bool dayOpen = false;
    Printer& p = printer(which);
    timeCalls(
        state, "Abrir_Dia",
        [&] {
            if (dayOpen && !closeDay()) {
                return false;
            }
            ZAVRO_Serial_Fechar_Porta();
            if (!bench::setPrinterClockTo(p.folder, p.nextMorning)) {
                return false;
            }
            p.nextMorning += 24 * 60 * 60;
            return ZAVRO_Serial_Abrir_Porta(38400, 3) == 0;
        },
        [&] { return dayOpen = ZAVRO_RelatorioFiscal_Abrir_Dia() == 0; });
    if (dayOpen) {
        closeDay();
    }
}

void BM_LeituraX(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    if (!openNextDay(which) || !sellReceipts(5)) {
        state.SkipWithError("the day did not open");
        return;
    }
    timeCalls(
        state, "LeituraX", [] { return true; }, [] { return ZAVRO_RelatorioFiscal_LeituraX() == 0; });
    closeDay();
}

// The Z of a day of five receipts.
void BM_Z(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    timeCalls(
        state, "RZ", [&] { return openNextDay(which) && sellReceipts(5); }, [] { return closeDay(); });
}

// zavro-emu run as a user runs it, its output thrown away; true when it exited with 0.
bool runTool(const fs::path& folder, const std::vector<std::string>& args) {
    setenv(zavro::emu::kStateDirVariable, folder.c_str(), 1);
    std::vector<std::string> words{ZAVRO_EMU_TOOL};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ToolState(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    timeCalls(
        state, "zavro-emu state", [] { return true; },
        [&] { return runTool(printer(which).folder, {"state"}); });
}

// The journal of the first receipt the printer issued (COO 2, after its change fund).
void BM_ToolJournalCoo(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    timeCalls(
        state, "zavro-emu journal COO", [] { return true; },
        [&] {
            return runTool(printer(which).folder, {"journal", "2"});
        });
}

// The legal file of the year's second month (on the new printer: of its own days).
void BM_LegalMonth(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    const fs::path out = bench::benchFolder() / "legal.txt";
    std::vector<std::string> args{"export",     "--legal", out.string(), "--from",
                                  "2025-02-01", "--to",    "2025-02-28"};
    if (which == kNew) {
        char day[11];
        const std::time_t at = printer(kNew).nextMorning - 24 * 60 * 60;
        std::strftime(day, sizeof day, "%Y-%m-%d", std::localtime(&at));
        args[4] = "2025-01-01";
        args[6] = day;
    }
    timeCalls(
        state, "legal file of a month", [] { return true; },
        [&] { return runTool(printer(which).folder, args); });
}

// The panel opened on the printer until its window is painted.
void BM_PanelFirstPaint(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    use(which);
    timeCalls(
        state, "panel first paint", [] { return true; },
        [&] {
            PanelWindow window(printer(which).folder);
            window.show();
            QApplication::processEvents();
            return true;
        });
}

#define BOTH(name, runs) BENCHMARK(name)->Arg(kNew)->Arg(kYear)->UseManualTime()->Iterations(runs)

BOTH(BM_Sale, 1000)->Unit(benchmark::kMicrosecond);
BOTH(BM_SaleAfterOtherCommit, 200)->Unit(benchmark::kMicrosecond);
BOTH(BM_StatusQuery, 1000)->Unit(benchmark::kMicrosecond);
BOTH(BM_OpenPort, 100)->Unit(benchmark::kMicrosecond);
BOTH(BM_FirstOpenPort, 10)->Unit(benchmark::kMillisecond);
BOTH(BM_OpenStore, 10)->Unit(benchmark::kMillisecond);
BOTH(BM_OpenDay, 10)->Unit(benchmark::kMillisecond);
BOTH(BM_LeituraX, 50)->Unit(benchmark::kMillisecond);
BOTH(BM_Z, 10)->Unit(benchmark::kMillisecond);
BOTH(BM_ToolState, 10)->Unit(benchmark::kMillisecond);
BOTH(BM_ToolJournalCoo, 10)->Unit(benchmark::kMillisecond);
BOTH(BM_LegalMonth, 3)->Unit(benchmark::kMillisecond);
BOTH(BM_PanelFirstPaint, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Each figure on the year beside the same on the new printer.
    const auto& summary = bench::latencySummary();
    std::printf("\n%-36s %12s %12s %8s %8s %8s\n", "year / new", "median", "p99", "x med", "x p99", "x cpu");
    for (const auto& [name, figures] : summary) {
        const auto comma = name.rfind(", year");
        if (comma == std::string::npos) {
            continue;
        }
        const auto fresh = summary.find(name.substr(0, comma) + ", new");
        if (fresh == summary.end()) {
            continue;
        }
        const auto& n = fresh->second;
        std::printf("%-36s %10.0fus %10.0fus %8.2f %8.2f %8.2f\n", name.substr(0, comma).c_str(),
                    figures.medianMicroseconds, figures.p99Microseconds,
                    figures.medianMicroseconds / n.medianMicroseconds,
                    figures.p99Microseconds / n.p99Microseconds,
                    n.cpuMicroseconds > 0 ? figures.cpuMicroseconds / n.cpuMicroseconds : 0.0);
    }
    return 0;
}
