/*
 * Asks the kernel for type, link count and size in one statx call on the open descriptor, and
 * answers only when all three came back. A negative descriptor gives nothing without a call.
 */
#include "runtime/files/KeptFile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace zavro::emu {

std::optional<KeptFileFacts> keptFileFacts(int fd) {
    struct statx facts {};
    constexpr unsigned kWanted = STATX_TYPE | STATX_NLINK | STATX_SIZE;
    if (fd < 0 || ::statx(fd, "", AT_EMPTY_PATH, kWanted, &facts) != 0 ||
        (facts.stx_mask & kWanted) != kWanted) {
        return std::nullopt;
    }
    return KeptFileFacts{S_ISREG(facts.stx_mode), facts.stx_nlink, static_cast<off_t>(facts.stx_size)};
}

}  // namespace zavro::emu
