// The yardstick for the emulator's round trip: one bare durable SQLite commit of one small
// row (WAL, synchronous=FULL), in a database on the same disk as the emulator's store.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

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
        const auto start = bench::LatencySamples::Clock::now();
        // Outside an explicit transaction each step is its own commit.
        const int stepped = sqlite3_step(insert);
        const auto elapsed = bench::LatencySamples::Clock::now() - start;
        sqlite3_reset(insert);
        if (stepped != SQLITE_DONE) {
            state.SkipWithError("the insert failed");
            break;
        }
        samples.add(elapsed);
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    samples.report(state, "bare durable commit");
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_BareDurableCommit)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
