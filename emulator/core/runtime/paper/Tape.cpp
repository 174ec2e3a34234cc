#include "runtime/paper/Tape.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "runtime/files/KeptFile.h"
#include "runtime/files/WriteAll.h"

namespace zavro::emu {

std::string paperText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

Tape::Tape(std::filesystem::path file) : file_(std::move(file)) {}

Tape::~Tape() {
    close();
}

void Tape::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

// The open descriptor is kept while the file it is still has its one name: a reset that removed the
// file, or anyone who renamed another over it, leaves it with none, and the name is opened again.
// Only a regular file is paper: a link, a folder, a device or a file with other names is refused.
std::optional<off_t> Tape::check() {
    auto facts = keptFileFacts(fd_);
    if (!facts || facts->links != 1) {
        facts = reopen() ? keptFileFacts(fd_) : std::nullopt;
        if (!facts) {
            return std::nullopt;
        }
    }
    length_ = facts->size;
    return length_;
}

bool Tape::reopen() {
    close();
    const int fd =
        ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        return false;
    }
    const auto facts = keptFileFacts(fd);
    if (!facts || !facts->regular || facts->links != 1) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

std::optional<off_t> Tape::appendUndoable(const std::vector<std::string>& lines) {
    // One write on an O_APPEND descriptor keeps a document in one piece even with a reader following
    // the file.
    const off_t before = length_;
    if (fd_ < 0) {
        return std::nullopt;
    }
    const std::string block = paperText(lines);
    if (!writeAll(fd_, block)) {
        cutBack(before);  // partial lines would be paper that no document owns
        return std::nullopt;
    }
    length_ += static_cast<off_t>(block.size());
    return before;
}

bool Tape::appendText(const std::string& text) {
    if (fd_ < 0 || !writeAll(fd_, text)) {
        return false;
    }
    length_ += static_cast<off_t>(text.size());
    return true;
}

void Tape::cutBack(off_t length) {
    if (fd_ >= 0 && ::ftruncate(fd_, length) == 0) {
        length_ = length;
    }
    // Else nothing more can be done: the store is the record, the tape only its paper copy.
}

}  // namespace zavro::emu
