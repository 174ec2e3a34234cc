/*
 * Asks the kernel for write and search permission on the folder, and only after a refusal reads
 * its inode flags to tell an immutable folder from other causes.
 */
#include "store/WritableFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zavro::emu {

bool isImmutable(const std::filesystem::path& path) {
    // O_NONBLOCK keeps a FIFO from hanging the open; with O_NOFOLLOW a final symlink fails and so
    // reads as not immutable.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    const bool read = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return read && (flags & FS_IMMUTABLE_FL) != 0;
}

std::string unwritableFolder(const std::filesystem::path& folder) {
    const std::filesystem::path where = folder.empty() ? "." : folder;
    if (::access(where.c_str(), W_OK | X_OK) == 0 || errno == ENOENT) {
        return {};
    }
    // Saved first, because the calls inside isImmutable can overwrite errno.
    const int failure = errno;
    if (isImmutable(where)) {
        return "the printer's folder " + where.string() +
               " is immutable (chattr +i), so the store cannot be written; lift it with chattr -i";
    }
    return "the printer's folder " + where.string() + " cannot be written: " + std::strerror(failure);
}

}  // namespace zavro::emu
