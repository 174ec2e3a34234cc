/*
 * Aborts the process when a rule about the virtual printer no longer holds, so the fuzzer records
 * the input as a crash. Counters are read through the library's own query functions and compared
 * with the highest values kept in highest_. checkStore restarts the printer and then goes through
 * checkCounters, so values seen before the restart are held against those read after it.
 */
#include "PrinterInvariants.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "store/Store.h"

namespace fuzzing {
namespace {

// One size for both queries: the declarations ask for 100 blanks for the counters and 20 for GT.
constexpr std::size_t kAnswerBlanks = 200;

[[noreturn]] void broken(const std::string& invariant) {
    std::fprintf(stderr, "printer invariant broken: %s\n", invariant.c_str());
    std::abort();
}

// The answer of a query with a buffer of blanks, or nothing when the query failed.
bool query(std::int32_t (*function)(char16_t*), std::string& answer) {
    std::u16string buffer(kAnswerBlanks, u' ');
    if (function(buffer.data()) != 0) {
        return false;
    }
    answer.clear();
    for (const char16_t c : buffer) {
        // Truncating a wide character could turn it into a digit; '?' makes parseNumber refuse it
        // instead.
        answer += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return true;
}

// Tests the whole text first because std::stoll alone would accept leading blanks, a sign or
// trailing junk.
bool parseNumber(const std::string& digits, std::int64_t& value) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::stoll(digits);
    return true;
}

std::string sqliteQuickCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Before each step the verdict is set to that step's failure, so an early stop reports where
    // it happened.
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        verdict = "cannot run the check";
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            // Copied into the string before sqlite3_finalize, which frees the column text. Only
            // the first row is read: "ok", or the first problem found.
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

}  // namespace

void PrinterInvariants::record(const std::string& name, std::int64_t value) {
    // The first reading becomes the baseline. After 7, another 7 passes and a 6 aborts.
    auto [entry, inserted] = highest_.try_emplace(name, value);
    if (!inserted && value < entry->second) {
        broken(name + " went down from " + std::to_string(entry->second) + " to " + std::to_string(value));
    }
    entry->second = std::max(entry->second, value);
}

// The counters answer is "NAME:digits" pairs separated by blanks; GT is digits alone.
void PrinterInvariants::checkCounters() {
    std::string answer;
    if (query(ZAVRO_Obter_Contadores, answer)) {
        std::istringstream pairs(answer);
        std::string pair;
        while (pairs >> pair) {
            const std::size_t colon = pair.find(':');
            std::int64_t value = 0;
            // The colon test must come first: npos + 1 wraps to 0, and a pair without a colon
            // would be parsed whole.
            if (colon == std::string::npos || !parseNumber(pair.substr(colon + 1), value)) {
                broken("unreadable counters answer: " + answer);
            }
            record(pair.substr(0, colon), value);
        }
    }
    if (query(ZAVRO_Obter_GT, answer)) {
        std::istringstream digits(answer);
        std::string total;
        std::int64_t value = 0;
        if (!(digits >> total) || !parseNumber(total, value)) {
            broken("unreadable GT answer: " + answer);
        }
        record("GT", value);
    }
}

void PrinterInvariants::checkFigures() {
    const auto failures = audit_.observe();
    // Prints every failure before aborting, where broken would stop at the first.
    for (const auto& failure : failures) {
        std::fprintf(stderr, "fiscal identity broken: %s\n", failure.c_str());
    }
    if (!failures.empty()) {
        std::abort();
    }
}

void PrinterInvariants::checkStore(const std::filesystem::path& storeFile) {
    if (!std::filesystem::exists(storeFile)) {
        return;
    }
    if (const std::string verdict = sqliteQuickCheck(storeFile); verdict != "ok") {
        broken("store check says: " + verdict);
    }
    // What the printer holds in memory is what its rows give: every edit a call made reached them.
    std::string error;
    // Has to precede the restart, as it compares the rows with the state the running printer
    // holds. The store opened here is also released at the end of this block, before the restarted
    // printer opens the file.
    if (auto store = zavro::emu::Store::open(storeFile, error)) {
        zavro::emu::DeviceState rows;
        if (store->load(rows) && !(rows == zavro::emu::exports::device().lastKnownState())) {
            broken("the printer's memory differs from its rows");
        }
    }
    // A restart: the counters read back from the store may only be at or above those seen.
    zavro::emu::exports::resetDevice();
    // The second way of opening is tried only if the first fails. A port must be open here, or the
    // queries in checkCounters would fail and nothing would be compared.
    if (ZAVRO_Serial_Abrir_PortaEx() != 0 && ZAVRO_Serial_Abrir_Porta(38400, 3) != 0) {
        broken("a restarted printer cannot open its store");
    }
    checkCounters();
}

}  // namespace fuzzing
