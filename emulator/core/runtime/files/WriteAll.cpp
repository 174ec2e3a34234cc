/*
 * Repeats write() until the kernel has taken the whole block, moving past the bytes each short
 * write took; an empty block succeeds without a call.
 */
#include "runtime/files/WriteAll.h"

#include <unistd.h>

namespace zavro::emu {

bool writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace zavro::emu
