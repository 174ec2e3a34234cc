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
};

class LatencySamples {
  public:
    using Clock = std::chrono::steady_clock;

    void add(Clock::duration elapsed) { samples_.push_back(elapsed); }

    // Sets the iteration's manual time and, at the end, the median and p99 counters; the
    // figures are also kept under `key` for the comparison printed after the run.
    void report(benchmark::State& state, const std::string& key);

  private:
    std::vector<Clock::duration> samples_;
};

// The figures of every benchmark that reported, by key.
const std::map<std::string, LatencyFigures>& latencySummary();

}  // namespace bench
