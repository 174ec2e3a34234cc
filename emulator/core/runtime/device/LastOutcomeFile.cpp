#include "runtime/device/LastOutcomeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "runtime/device/HexDigits.h"
#include "runtime/files/KeptFile.h"

namespace zavro::emu {

namespace {

constexpr std::size_t kRecordLength = 9;  // eight characters and a line break

// Formatted by hand rather than with snprintf, which cost a sale more than the rest of the record.
void formatRecord(const CallResult& outcome, char (&text)[16]) {
    const auto twoDigits = [&](unsigned value, int at) {
        value %= 100;
        text[at] = static_cast<char>('0' + value / 10);
        text[at + 1] = static_cast<char>('0' + value % 10);
    };
    twoDigits(static_cast<unsigned>(outcome.parameter), 0);
    twoDigits(static_cast<unsigned>(outcome.field), 2);
    putHex4(text + 4, static_cast<std::uint16_t>(outcome.code));
    text[8] = '\n';
    text[9] = '\0';
}

}  // namespace

LastOutcomeFile::~LastOutcomeFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void LastOutcomeFile::record(const CallResult& outcome, std::uint64_t portHold) {
    char text[16];
    formatRecord(outcome, text);
    // Rewrite in place while the name still points at the file this process made; otherwise
    // (first call, or another process replaced it) make a new one and rename it into place, so a
    // link planted under that name is replaced, never written through.
    // Nobody else writes while this process holds the port, so once the file was found ours in
    // this hold it needs no further look: a run of calls with the same outcome (a sale, item after
    // item) costs nothing here. Without a hold, every call looks.
    const bool oursThisHold = portHold != 0 && portHold == lookedInHold_ && fd_ >= 0;
    if ((oursThisHold || ownsCurrentFile()) &&
        (written_ == text || ::pwrite(fd_, text, kRecordLength, 0) == static_cast<ssize_t>(kRecordLength))) {
        written_ = text;
        lookedInHold_ = portHold;
        return;
    }
    if (createInPlace(text)) {
        written_ = text;
        lookedInHold_ = portHold;
    }
}

// The file this process made keeps its one name until another process renames its own file over
// it (or someone removes it): then it has none. A file of ours renamed away still has one, and is
// written, never what now stands under the name.
bool LastOutcomeFile::ownsCurrentFile() const {
    const auto made = keptFileFacts(fd_);
    return made && made->links == 1;
}

bool LastOutcomeFile::createInPlace(const char* text) {
    // The writer's process id in the name tells a file a killed process left from one being written.
    std::string temporary = file_.string() + ".tmp-" + std::to_string(::getpid()) + "-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    if (::fchmod(fd, 0644) != 0 || ::write(fd, text, kRecordLength) != static_cast<ssize_t>(kRecordLength) ||
        ::rename(temporary.c_str(), file_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        ::close(fd);
        return false;
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd;
    return true;
}

std::optional<CallResult> readLastOutcome(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line.size() != kRecordLength - 1 ||
        line.find_first_not_of("0123456789") < 4 ||
        line.find_first_not_of("0123456789ABCDEF", 4) != std::string::npos) {
        return std::nullopt;
    }
    CallResult outcome;
    outcome.parameter = static_cast<ParameterStatus>(std::stoi(line.substr(0, 2)));
    outcome.field = std::stoi(line.substr(2, 2));
    outcome.code = static_cast<ExecutionCode>(std::stoul(line.substr(4, 4), nullptr, 16));
    return outcome;
}

}  // namespace zavro::emu
