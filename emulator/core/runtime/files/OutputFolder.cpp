#include "runtime/files/OutputFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "runtime/device/StateDirectory.h"
#include "runtime/files/WriteAll.h"

namespace zavro::emu {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Steps into one folder below `parent` (closing it), creating it when asked.
int stepInto(int parent, const std::string& name, bool create) {
    if (create && ::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) {
        ::close(parent);
        return -1;
    }
    const int child = ::openat(parent, name.c_str(), kFolderFlags);
    ::close(parent);
    return child;
}

// What is at `name` may be replaced only when it is a regular file or nothing: a link, a folder or
// a device there makes the write fail.
bool replaceable(int folder, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(info.st_mode);
}

// Opens `name` for appending, created when missing. Only a regular file with no other name will do:
// a link is not followed, a hard link is not written through (its bytes would land outside), and a
// folder, a pipe or a device fails before it is opened (non-blocking, should one appear in between).
int openAppendable(int folder, const std::string& name) {
    if (!replaceable(folder, name)) {
        return -1;
    }
    const int fd =
        ::openat(folder, name.c_str(),
                 O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes a temporary file next to `name` and renames it into place: a reader never sees half a
// file, and a hard link at `name` is replaced, never written through.
bool replaceWith(int folder, const std::string& name, std::string_view bytes) {
    static unsigned sequence = 0;
    const std::string temporary =
        "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++sequence);
    const int fd =
        ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::renameat(folder, temporary.c_str(), folder, name.c_str()) == 0) {
        return true;
    }
    ::unlinkat(folder, temporary.c_str(), 0);
    return false;
}

}  // namespace

OutputFolder::OutputFolder(std::filesystem::path deviceFolder) : deviceFolder_(std::move(deviceFolder)) {}

int OutputFolder::openFolder(const OutputPath& path, bool create) const {
    if (create && !ensureDirectory(deviceFolder_)) {
        return -1;
    }
    int fd = ::open(deviceFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    fd = stepInto(fd, kOutputFolderName, create);
    for (const auto& folder : path.folders) {
        if (fd < 0) {
            return -1;
        }
        fd = stepInto(fd, folder, create);
    }
    return fd;
}

bool OutputFolder::write(const OutputPath& path, std::string_view bytes) const {
    const int folder = openFolder(path, true);
    if (folder < 0) {
        return false;
    }
    const bool ok = replaceable(folder, path.name) && replaceWith(folder, path.name, bytes);
    ::close(folder);
    return ok;
}

int OutputFolder::openForAppend(const OutputPath& path) const {
    const int folder = openFolder(path, true);
    if (folder < 0) {
        return -1;
    }
    const int fd = openAppendable(folder, path.name);
    ::close(folder);
    return fd;
}

bool OutputFolder::canAppend(const OutputPath& path) const {
    const int fd = openForAppend(path);
    return fd >= 0 && ::close(fd) == 0;
}

bool OutputFolder::append(const OutputPath& path, std::string_view bytes) const {
    const int fd = openForAppend(path);
    if (fd < 0) {
        return false;
    }
    // One write: with O_APPEND it lands whole at the end, even beside another process's lines.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    const bool closed = ::close(fd) == 0;
    return closed && written == static_cast<ssize_t>(bytes.size());
}

bool OutputFolder::exists(const OutputPath& path) const {
    const int folder = openFolder(path, false);
    if (folder < 0) {
        return false;
    }
    struct stat info {};
    const bool found = ::fstatat(folder, path.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    ::close(folder);
    return found && S_ISREG(info.st_mode);
}

bool OutputFolder::remove(const OutputPath& path) const {
    const int folder = openFolder(path, false);
    if (folder < 0) {
        return false;
    }
    const bool removed = ::unlinkat(folder, path.name.c_str(), 0) == 0;
    ::close(folder);
    return removed;
}

std::filesystem::path OutputFolder::where(const OutputPath& path) const {
    return root() / path.relative();
}

}  // namespace zavro::emu
