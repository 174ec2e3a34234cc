// The library's log: one line per call, in a file inside the output folder, while logging is on.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "model/CallResult.h"
#include "model/CommunicationStatus.h"

namespace zavro::emu {

inline constexpr const char* kLogFileName = "InterfaceZavro.log";

class LibraryLog {
  public:
    // `relativeFolder` is a mapped folder below the output folder ("c" for "c:\").
    LibraryLog(std::filesystem::path deviceFolder, std::string relativeFolder);

    // Appends "2025-12-16 14:03:07 exec=0000 param=00 field=00 com=0000" in one write, so a call
    // costs the same whatever the log's size; failures to write are ignored.
    void record(std::time_t when, const CallResult& result, CommunicationStatus communication) const;
    // The folders and the file can be made and the file appended to (none of them a link, the file
    // a regular file with one name): what switching the log on checks.
    bool writable() const;

  private:
    std::filesystem::path deviceFolder_;
    std::string relativeFolder_;
};

}  // namespace zavro::emu
