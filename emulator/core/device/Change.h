// What one state-changing command works on: the state, edited in place (a refusal restores it from
// the store), and what it printed.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "DeviceState.h"
#include "FiscalMemoryRecord.h"

namespace zavro::emu {

struct Change {
    DeviceState& state;
    std::time_t now = 0;
    std::vector<std::string> printed;             // tape lines, journal text
    std::optional<FiscalMemoryRecord> reduction;  // appended to the fiscal memory on commit
    std::vector<std::string> slip;                // cheque, endorsement and authentication prints

    void print(std::string line) { printed.push_back(std::move(line)); }
    void printSlip(std::string line) { slip.push_back(std::move(line)); }
};

}  // namespace zavro::emu
