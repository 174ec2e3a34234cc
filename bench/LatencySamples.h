// Per-call times of one benchmark, reported as median and 99th percentile. Google Benchmark
// reports means over iterations; the goals are about single calls, so each call is timed.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct LatencyFigures {
    double medianMicroseconds = 0;
    double p99Microseconds = 0;
    double cpuMicroseconds = 0;  // mean CPU time of the calling thread per timed call; 0 if not timed
};

class LatencySamples {
  public:
    using Clock = std::chrono::steady_clock;

    void add(Clock::duration elapsed) { samples_.push_back(elapsed); }
    // Times one call, wall clock and this thread's CPU, leaving out what the loop does between calls
    // (opening a new receipt, say); endCall() adds the sample and gives its wall time.
    void startCall();
    Clock::duration endCall();

    // Sets the median and p99 counters; the figures are also kept under `key` for the
    // comparison printed after the run.
    void report(benchmark::State& state, const std::string& key);
    // Only keeps the figures under `key` (for several sets of samples in one benchmark).
    void keep(const std::string& key);

  private:
    LatencyFigures figures();

    std::vector<Clock::duration> samples_;
    Clock::time_point callStart_;
    double callCpuStart_ = 0;
    double cpuTotal_ = 0;  // microseconds over the timed calls
    std::size_t cpuCalls_ = 0;
};

// The key of the reference sale in plain C (ReferenceSale.h) among the figures.
inline constexpr const char* kReferenceSaleKey = "reference sale (plain C)";

// The figures of every benchmark that reported, by key.
const std::map<std::string, LatencyFigures>& latencySummary();

}  // namespace bench
