/*
 * Picks the state folder from the environment, an explicit setting first, then the XDG folder,
 * then one under the home folder, and creates it in a separate call.
 */
#include "StateDirectory.h"

#include <cstdlib>
#include <system_error>

namespace zavro::emu {

namespace {

// A variable set to nothing counts as unset, so the caller moves on to its next choice.
std::filesystem::path nonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path stateDirectoryFromEnvironment() {
    if (auto explicitDir = nonEmptyVariable(kStateDirVariable); !explicitDir.empty()) {
        return explicitDir;
    }
    if (auto xdg = nonEmptyVariable("XDG_STATE_HOME"); !xdg.empty()) {
        return xdg / "zavro-emu";
    }
    if (auto home = nonEmptyVariable("HOME"); !home.empty()) {
        return home / ".local" / "state" / "zavro-emu";
    }
    // No home at all (a bare service account): stay in the working folder rather than fail.
    return std::filesystem::path(".zavro-emu");
}

std::optional<std::filesystem::path> ensureDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories also returns false for a folder that was already there, so success is
    // judged by the error code and this check.
    if (error || !std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace zavro::emu
