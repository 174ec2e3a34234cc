// Where the virtual printer keeps its memory: ZAVRO_EMU_DIR, else the user's XDG state folder.
#pragma once

#include <filesystem>
#include <optional>

namespace zavro::emu {

inline constexpr const char* kStateDirVariable = "ZAVRO_EMU_DIR";

// The folder from the environment, without touching the disk.
std::filesystem::path stateDirectoryFromEnvironment();

// Creates the folder (and its parents) when missing; nullopt when it cannot be made.
std::optional<std::filesystem::path> ensureDirectory(const std::filesystem::path& folder);

}  // namespace zavro::emu
