#include "Tape.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace zavro::emu {

Tape::Tape(std::filesystem::path file) : file_(std::move(file)) {}

bool Tape::append(const std::vector<std::string>& lines) const {
    if (lines.empty()) {
        return true;
    }
    std::string block;
    for (const auto& line : lines) {
        block += line;
        block += '\n';
    }
    // One write on an O_APPEND descriptor keeps a document in one piece even with a reader following the
    // file.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return false;
    }
    std::size_t written = 0;
    while (written < block.size()) {
        const ssize_t n = ::write(fd, block.data() + written, block.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return written == block.size();
}

}  // namespace zavro::emu
