// Where the virtual printer keeps its memory: ZAVRO_EMU_DIR, else the user's XDG state folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zavro::emu {

inline constexpr const char* kStateDirVariable = "ZAVRO_EMU_DIR";

// The folder from the environment, without touching the disk. Empty when none of ZAVRO_EMU_DIR,
// XDG_STATE_HOME and HOME is set: the printer then refuses to start rather than settle wherever
// the program happens to run.
std::filesystem::path stateDirectoryFromEnvironment();

// Why there is no folder, for the user: names the variables to set.
inline constexpr const char* kNoStateDirectory =
    "nenhuma pasta para a impressora: defina ZAVRO_EMU_DIR, XDG_STATE_HOME ou HOME";

// What is wrong with an existing printer folder for reading it ("… é um arquivo, não uma pasta"),
// or an empty text when it is a readable folder. Creates nothing.
std::string folderProblem(const std::filesystem::path& folder);

// Creates the folder (and its parents) when missing; nullopt when it cannot be made.
std::optional<std::filesystem::path> ensureDirectory(const std::filesystem::path& folder);

}  // namespace zavro::emu
