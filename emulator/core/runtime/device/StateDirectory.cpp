#include "runtime/device/StateDirectory.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace zavro::emu {

namespace {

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
    return {};
}

std::string folderProblem(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return kNoStateDirectory;
    }
    std::error_code error;
    const auto status = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(status)) {
        return folder.string() + " não existe: não há impressora nessa pasta";
    }
    if (!std::filesystem::is_directory(status)) {
        return folder.string() + " é um arquivo, não uma pasta";
    }
    if (::access(folder.c_str(), R_OK | X_OK) != 0) {
        return folder.string() + " é uma pasta que este usuário não pode ler";
    }
    return {};
}

std::optional<std::filesystem::path> ensureDirectory(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace zavro::emu
