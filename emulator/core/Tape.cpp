#include "Tape.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace zavro::emu {

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string block;
    for (const auto& line : lines) {
        block += line;
        block += '\n';
    }
    return block;
}

bool writeAll(int fd, const std::string& block) {
    std::size_t written = 0;
    while (written < block.size()) {
        const ssize_t n = ::write(fd, block.data() + written, block.size() - written);
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Tape::Tape(std::filesystem::path file) : file_(std::move(file)) {}

bool Tape::append(const std::vector<std::string>& lines) const {
    return lines.empty() || appendUndoable(lines).has_value();
}

std::optional<off_t> Tape::appendUndoable(const std::vector<std::string>& lines) const {
    // One write on an O_APPEND descriptor keeps a document in one piece even with a reader following
    // the file. Only a regular file is paper: a link, a folder or a device is refused.
    const int fd =
        ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<off_t> before;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1) {
        before = info.st_size;
        if (!lines.empty() && !writeAll(fd, joined(lines))) {
            if (::ftruncate(fd, *before) != 0) {
                // The partial lines stay; the call still fails, so nothing is reported as printed.
            }
            before.reset();
        }
    }
    ::close(fd);
    return before;
}

void Tape::cutBack(off_t length) const {
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        if (::ftruncate(fd, length) != 0) {
            // Nothing more can be done: the store is the record, the tape only its paper copy.
        }
        ::close(fd);
    }
}

}  // namespace zavro::emu
