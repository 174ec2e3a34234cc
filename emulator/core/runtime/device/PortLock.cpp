#include "runtime/device/PortLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zavro::emu {

PortLock::PortLock(std::filesystem::path lockFile) : lockFile_(std::move(lockFile)) {}

PortLock::~PortLock() {
    release();
}

PortLock::Outcome PortLock::acquire() {
    if (held()) {
        return Outcome::Acquired;
    }
    const int fd = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return Outcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Outcome::HeldElsewhere : Outcome::Failed;
    }
    fd_ = fd;
    ++acquisitions_;
    return Outcome::Acquired;
}

void PortLock::release() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the descriptor drops the flock
        fd_ = -1;
    }
}

}  // namespace zavro::emu
