// What must hold for the virtual printer whatever it was asked: its counters and grand total
// never go down, and its store stays a readable SQLite database it can start from again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "FiguresAudit.h"

namespace fuzzing {

class PrinterInvariants {
  public:
    // Reads the counters and GT through the query functions; when they answer, none may be
    // below what was read before. Without an open port the queries fail and nothing is checked.
    void checkCounters();

    // The auditor's identities over the fiscal figures: day totals, rates, GT, answers, tape, Z.
    void checkFigures();

    // The store passes SQLite's own check, its rows hold what the printer holds in memory, and a
    // restarted printer opens it with nothing lost.
    void checkStore(const std::filesystem::path& storeFile);

    void forget() {
        highest_.clear();
        audit_ = {};
    }

  private:
    void record(const std::string& name, std::int64_t value);

    std::map<std::string, std::int64_t, std::less<>> highest_;
    zavro::emu::audit::FiguresAudit audit_;
};

}  // namespace fuzzing
