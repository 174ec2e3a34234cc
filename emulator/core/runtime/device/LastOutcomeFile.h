// The last command's outcome, shared with other processes through a small file in the printer's
// folder. The status query answers from the calling process's memory; this file is how a second
// process (the panel) learns what the program's last call answered.
// While a process holds the printer's port, it is the only one that writes the file (Device), so
// during one hold the file it made stays its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/CallResult.h"

namespace zavro::emu {

inline constexpr const char* kLastOutcomeFileName = "last-outcome";

class LastOutcomeFile {
  public:
    explicit LastOutcomeFile(std::filesystem::path file) : file_(std::move(file)) {}
    ~LastOutcomeFile();
    LastOutcomeFile(const LastOutcomeFile&) = delete;
    LastOutcomeFile& operator=(const LastOutcomeFile&) = delete;

    // Best effort: a call never fails because its outcome could not be shared. `portHold` names
    // the caller's hold on the port (SerialPort::hold), 0 when it holds none.
    void record(const CallResult& outcome, std::uint64_t portHold);

  private:
    bool ownsCurrentFile() const;
    bool createInPlace(const char* text);

    std::filesystem::path file_;
    int fd_ = -1;
    std::string written_;             // what fd_ holds
    std::uint64_t lookedInHold_ = 0;  // the hold in which fd_ was last found under the name
};

// "PPFFCCCC": parameter status and field in decimal, the execution code in hex, as the status text.
std::optional<CallResult> readLastOutcome(const std::filesystem::path& file);

}  // namespace zavro::emu
