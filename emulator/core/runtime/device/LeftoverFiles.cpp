#include "runtime/device/LeftoverFiles.h"

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/files/OutputFolder.h"

namespace zavro::emu {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kNewStoreMark = "printer.sqlite.new-";

// The process id a temporary name carries after its mark ("<pid>" or "<pid>-<more>").
std::optional<pid_t> writerOf(std::string_view name, std::string_view mark) {
    const auto at = name.find(mark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view digits = name.substr(at + mark.size());
    digits = digits.substr(0, digits.find('-'));
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(std::string(digits)));
}

bool processGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool oldEnough(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    const auto written = entry.last_write_time(error);
    return !error && std::filesystem::file_time_type::clock::now() - written > std::chrono::minutes(1);
}

bool isLeftover(const std::filesystem::directory_entry& entry, std::string_view mark) {
    const std::string name = entry.path().filename().string();
    if (name.find(mark) == std::string::npos) {
        return false;
    }
    const auto writer = writerOf(name, mark);
    return writer ? processGone(*writer) : oldEnough(entry);
}

void removeIfLeftover(const std::filesystem::directory_entry& entry, std::string_view mark) {
    std::error_code error;
    if (entry.is_regular_file(error) && !entry.is_symlink(error) && isLeftover(entry, mark)) {
        std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

void removeLeftoverFiles(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("last-outcome")) {
            removeIfLeftover(entry, kTemporaryMark);
        } else if (name.starts_with(kNewStoreMark)) {
            removeIfLeftover(entry, kNewStoreMark);
        }
    }
    // The caller files' folder: never through a link, which may lead out of the printer's folder.
    const auto files = folder / kOutputFolderName;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(files, error))) {
        return;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(files, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().filename().string().starts_with(".")) {
            removeIfLeftover(*it, kTemporaryMark);
        }
    }
}

}  // namespace zavro::emu
