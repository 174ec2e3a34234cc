// The fiscal figures as an auditor checks them, after every call: the day's totals against the
// receipts that stand, the tax rates, the GT, the query answers, the tape (its cancellations
// included) and the fiscal memory.
// Used by the tests and by the fuzz target; it reads the printer of this process.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/DeviceState.h"

namespace zavro::emu::audit {

class FiguresAudit {
  public:
    // Looks at the printer as the last call left it. Returns the identities that do not hold, one
    // sentence each; empty when all hold. Queries the printer when its port is open, which sets
    // the last outcome of the status text but changes nothing else.
    std::vector<std::string> observe();

  private:
    struct Day {
        std::time_t openedAt = 0;
        std::int64_t grandTotalAtOpen = 0;
        bool receiptsKnown = false;                     // seen from its opening on
        std::map<std::int64_t, std::int64_t> standing;  // COO → total of each receipt that stands
    };

    void followTransitions(const DeviceState& before, const DeviceState& now);
    void checkState(const DeviceState& now);
    void checkAnswers(const DeviceState& now);
    void checkPaper(const DeviceState& before, const DeviceState& now);
    void checkReduction(const DeviceState& before, const DeviceState& now, const std::string& zText);
    void checkTapeCancellations(const DeviceState& now);
    void broken(std::string what) { failures_.push_back(std::move(what)); }

    std::optional<DeviceState> previous_;
    std::optional<Day> day_;
    std::int64_t journalSeen_ = 0;  // id of the last journal entry compared with the tape
    off_t tapeSeen_ = 0;
    // What the fiscal receipts' cancellation lines printed since the day opened; unknown when the
    // audit began in a day that had already moved.
    std::optional<std::int64_t> tapeCancelled_;
    std::vector<std::string> failures_;
};

}  // namespace zavro::emu::audit
