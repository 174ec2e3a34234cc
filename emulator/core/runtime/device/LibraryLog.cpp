#include "runtime/device/LibraryLog.h"

#include <cstdio>
#include <utility>

#include "model/PrinterZone.h"
#include "runtime/files/OutputFolder.h"

namespace zavro::emu {

namespace {

OutputPath logFile(const std::string& relativeFolder) {
    return {splitRelative(relativeFolder), kLogFileName};
}

}  // namespace

LibraryLog::LibraryLog(std::filesystem::path deviceFolder, std::string relativeFolder)
    : deviceFolder_(std::move(deviceFolder)), relativeFolder_(std::move(relativeFolder)) {}

void LibraryLog::record(std::time_t when, const CallResult& result, CommunicationStatus communication) const {
    const std::tm local = printerLocalTime(when);
    char line[96];
    std::snprintf(line, sizeof line,
                  "%04d-%02d-%02d %02d:%02d:%02d exec=%04X param=%02d field=%02d com=%04X\n",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<unsigned>(result.code), static_cast<int>(result.parameter),
                  result.field % 100, static_cast<unsigned>(communication));
    OutputFolder(deviceFolder_).append(logFile(relativeFolder_), line);
}

bool LibraryLog::writable() const {
    return OutputFolder(deviceFolder_).canAppend(logFile(relativeFolder_));
}

}  // namespace zavro::emu
