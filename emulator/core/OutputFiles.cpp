/*
 * Turns a caller's file name into a path in the output folder, and writes a text to such a path.
 */
#include "OutputFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include "StateDirectory.h"

namespace zavro::emu {

std::optional<std::filesystem::path> outputFilePath(const std::filesystem::path& folder,
                                                    const std::string& name) {
    // Backslash and colon count as separators on this platform too, so a\b:out.txt gives out.txt.
    const std::size_t cut = name.find_last_of("/\\:");
    const std::string base = cut == std::string::npos ? name : name.substr(cut + 1);
    if (base.empty() || base == "." || base == "..") {
        return std::nullopt;
    }
    return folder / kOutputFolderName / base;
}

bool writeOutputFile(const std::filesystem::path& file, const std::string& text) {
    if (!ensureDirectory(file.parent_path())) {
        return false;
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return false;
    }
    std::size_t written = 0;
    // A short write goes on from where it stopped; an error leaves the count below the text's
    // size.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // Closing comes first in the condition, so the descriptor is released even after an incomplete
    // write.
    return ::close(fd) == 0 && written == text.size();
}

}  // namespace zavro::emu
