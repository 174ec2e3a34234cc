// The yardstick for the emulator's round trip: one bare durable SQLite commit of one small
// row (WAL, synchronous=FULL), in a database on the same disk as the emulator's store.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "LatencySamples.h"

namespace {

sqlite3* openDatabase() {
    sqlite3* db = nullptr;
    const auto file = bench::benchFolder() / "bare.sqlite";
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE IF NOT EXISTS rows(id INTEGER PRIMARY KEY, note TEXT)",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot set up %s: %s\n", file.c_str(), sqlite3_errmsg(db));
        std::exit(1);
    }
    return db;
}

void BM_BareDurableCommit(benchmark::State& state) {
    sqlite3* db = openDatabase();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO rows(note) VALUES('Produto XYZ 1000 x 3500')", -1, &insert, nullptr);
    bench::LatencySamples samples;
    for (auto _ : state) {
        samples.startCall();
        // Outside an explicit transaction each step is its own commit.
        const int stepped = sqlite3_step(insert);
        const auto elapsed = samples.endCall();
        sqlite3_reset(insert);
        if (stepped != SQLITE_DONE) {
            state.SkipWithError("the insert failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    samples.report(state, "bare durable commit");
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_BareDurableCommit)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The least a sale can cost with one row per thing: one transaction of one small row in each of
// three tables (the item, the totals with the GT, the journal entry), its line appended to a tape file,
// then the status query's data_version read. Beside the bare commit, it shows how much of a sale
// is the store's shape and how much the emulator's own work.
void BM_SaleShapedCommit(benchmark::State& state) {
    sqlite3* db = openDatabase();
    const char* const tables[] = {"items", "totals", "journal"};
    std::vector<sqlite3_stmt*> inserts;
    for (const char* table : tables) {
        const std::string create =
            std::string("CREATE TABLE IF NOT EXISTS ") + table + "(id INTEGER PRIMARY KEY, note TEXT)";
        const std::string insert =
            std::string("INSERT INTO ") + table + "(note) VALUES('Produto XYZ 1000 x 3500')";
        sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        inserts.push_back(nullptr);
        sqlite3_prepare_v2(db, insert.c_str(), -1, &inserts.back(), nullptr);
    }
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* version = nullptr;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &version, nullptr);
    const auto tapeFile = bench::benchFolder() / "tape.txt";
    const int tape = ::open(tapeFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    const std::string line = "001 78912341234 Produto XYZ\n1,000 Cx X 3,500 Ta 18,00%                 3,50\n";
    bench::LatencySamples samples;
    bool failed = tape < 0;
    for (auto _ : state) {
        samples.startCall();
        failed |= sqlite3_step(begin) != SQLITE_DONE;
        sqlite3_reset(begin);
        for (sqlite3_stmt* insert : inserts) {
            failed |= sqlite3_step(insert) != SQLITE_DONE;
            sqlite3_reset(insert);
        }
        failed |= ::write(tape, line.data(), line.size()) != static_cast<ssize_t>(line.size());
        failed |= sqlite3_step(commit) != SQLITE_DONE;
        sqlite3_reset(commit);
        failed |= sqlite3_step(version) != SQLITE_ROW;
        sqlite3_reset(version);
        const auto elapsed = samples.endCall();
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    if (failed) {
        state.SkipWithError("a step failed");
    } else {
        samples.report(state, "sale-shaped commit (3 rows, tape)");
    }
    for (sqlite3_stmt* statement : inserts) {
        sqlite3_finalize(statement);
    }
    sqlite3_finalize(begin);
    sqlite3_finalize(commit);
    sqlite3_finalize(version);
    ::close(tape);
    sqlite3_close(db);
}
BENCHMARK(BM_SaleShapedCommit)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
