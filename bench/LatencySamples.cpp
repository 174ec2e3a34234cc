/*
 * Gathers call times and reduces them to a median, a 99th percentile and a mean CPU time.
 * startCall() and endCall() must bracket each call in pairs, while add() takes a wall time alone.
 * report() and keep() store the figures in one process-wide map, where a later set under the same
 * key replaces the earlier.
 */
#include "LatencySamples.h"

#include <time.h>

#include <algorithm>

namespace bench {
namespace {

std::map<std::string, LatencyFigures>& summary() {
    static std::map<std::string, LatencyFigures> figures;
    return figures;
}

double microseconds(LatencySamples::Clock::duration elapsed) {
    return std::chrono::duration<double, std::micro>(elapsed).count();
}

// The sample at this quantile (nearest rank), after a partial sort.
double quantile(std::vector<LatencySamples::Clock::duration>& samples, double q) {
    // Adding 0.5 before the cut rounds to the nearest index: 2000 samples give 0.5 * 1999 + 0.5 =
    // 1000 for the median and 1979.51, cut to 1979, for p99. Samples must not be empty, or size()
    // - 1 wraps around.
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5);
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rank), samples.end());
    return microseconds(samples[rank]);
}

double threadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

}  // namespace

void LatencySamples::startCall() {
    // The CPU clock is read outside the wall-clock pair, here before it and in endCall() after it,
    // so its cost stays out of the wall time.
    callCpuStart_ = threadCpuMicroseconds();
    callStart_ = Clock::now();
}

LatencySamples::Clock::duration LatencySamples::endCall() {
    const auto elapsed = Clock::now() - callStart_;
    cpuTotal_ += threadCpuMicroseconds() - callCpuStart_;
    ++cpuCalls_;
    add(elapsed);
    return elapsed;
}

LatencyFigures LatencySamples::figures() {
    // Samples from add() don't raise cpuCalls_, so it can be zero here.
    const double cpu = cpuCalls_ == 0 ? 0 : cpuTotal_ / static_cast<double>(cpuCalls_);
    return {quantile(samples_, 0.5), quantile(samples_, 0.99), cpu};
}

void LatencySamples::report(benchmark::State& state, const std::string& key) {
    if (samples_.empty()) {
        return;
    }
    const LatencyFigures figures = this->figures();
    state.counters["median_us"] = figures.medianMicroseconds;
    state.counters["p99_us"] = figures.p99Microseconds;
    if (cpuCalls_ > 0) {
        state.counters["cpu_us"] = figures.cpuMicroseconds;
    }
    summary()[key] = figures;
}

void LatencySamples::keep(const std::string& key) {
    if (!samples_.empty()) {
        summary()[key] = figures();
    }
}

const std::map<std::string, LatencyFigures>& latencySummary() {
    return summary();
}

}  // namespace bench
