// Feeds the virtual printer's exported functions arbitrary texts and integers in arbitrary
// order. Input: one call per line; the first tab-separated field names the function (any
// other text picks one by its hash), the next fields are its arguments in order. Each input
// starts from a factory-fresh printer in a folder of its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "DeviceInstance.h"
#include "ExportTable.h"
#include "PrinterInvariants.h"
#include "runtime/device/StateDirectory.h"
#include "runtime/reports/SigningKey.h"

namespace {

// Enough to reach deep states; more only slows each input down.
constexpr std::size_t kMaxCallsPerInput = 64;
// The printer's clock moves five hours a call from 16/12/2025 08:00 UTC, so that days can be
// reduced and opened again, the same way for every run of an input.
constexpr std::time_t kClockStart = 1'765'872'000;
constexpr std::time_t kClockStep = 5 * 3600;

std::time_t& fuzzClock() {
    static std::time_t now = kClockStart;
    return now;
}

std::filesystem::path& stateFolder() {
    static std::filesystem::path folder;
    return folder;
}

void removeStateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(stateFolder(), ignored);
}

// Every input starts from a factory-fresh memory, but the printer keeps its signing key: making an
// RSA key costs more than most inputs, and no call's answer depends on which key it is.
void clearMemoryKeepingTheSigningKey() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(stateFolder(), ignored)) {
        if (entry.path().filename() != zavro::emu::kSigningKeyFileName) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

// tmpfs when there is one: the fuzzer looks for wrong answers, not for slow disks.
std::filesystem::path scratchRoot() {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code error;
    return std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

const fuzzing::ExportEntry& pick(std::string_view name) {
    const auto table = fuzzing::exportTable();
    std::uint32_t hash = 2166136261u;
    for (const fuzzing::ExportEntry& entry : table) {
        if (entry.name == name) {
            return entry;
        }
    }
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return table[hash % table.size()];
}

void call(std::string_view line, fuzzing::PrinterInvariants& invariants) {
    std::vector<std::string_view> fields = split(line, '\t');
    const fuzzing::ExportEntry& entry = pick(fields.front());
    fields.erase(fields.begin());
    fuzzing::CallArguments arguments(std::move(fields));
    entry.invoke(arguments);
    if (!arguments.terminatorsIntact()) {
        std::fprintf(stderr, "printer invariant broken: %.*s overwrote a buffer's terminator\n",
                     static_cast<int>(entry.name.size()), entry.name.data());
        std::abort();
    }
    invariants.checkCounters();
    invariants.checkFigures();
    fuzzClock() += kClockStep;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string folder = (scratchRoot() / "zavro-fuzz-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    stateFolder() = folder;
    setenv(zavro::emu::kStateDirVariable, folder.c_str(), 1);
    std::atexit(removeStateFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzClock() = kClockStart;
    zavro::emu::exports::useClock([] { return fuzzClock(); });
    clearMemoryKeepingTheSigningKey();
    fuzzing::PrinterInvariants invariants;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t calls = 0;
    for (std::string_view line : split(input, '\n')) {
        if (calls++ == kMaxCallsPerInput) {
            break;
        }
        call(line, invariants);
    }
    invariants.checkStore(stateFolder() / zavro::emu::kStoreFileName);
    zavro::emu::exports::resetDevice();
    return 0;
}
