// What the core needs to know of a file it keeps open between commands (the tape, the last
// outcome): whether it is still a plain file under exactly one name, and how long it is.
#pragma once

#include <sys/types.h>

#include <optional>

namespace zavro::emu {

struct KeptFileFacts {
    bool regular = false;
    unsigned links = 0;
    off_t size = 0;
};

// The facts of the file open on `fd`, or nothing when they cannot be read. Its times are not asked
// for: on a file system with fine-grained timestamps (ext4 on Linux 6.13 and later) a query of the
// times makes the next write stamp the inode again, and that extra inode write was measured to cost
// the store's next flush about 20 µs, a third of a bare commit.
std::optional<KeptFileFacts> keptFileFacts(int fd);

}  // namespace zavro::emu
