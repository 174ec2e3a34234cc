// Files the printer writes on request, kept inside its own folder whatever name the caller gives.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zavro::emu {

inline constexpr const char* kOutputFolderName = "files";

// Maps a caller's file name to <folder>/files/<last component>: any drive letter and folders, with
// either slash, are dropped. nullopt for a name with nothing usable left ("", ".", "..", "c:\\").
std::optional<std::filesystem::path> outputFilePath(const std::filesystem::path& folder,
                                                    const std::string& name);

// Writes the whole text, replacing the file; never follows a symbolic link. False on any failure.
bool writeOutputFile(const std::filesystem::path& file, const std::string& text);

}  // namespace zavro::emu
