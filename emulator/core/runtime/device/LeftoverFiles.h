// Temporary files a killed process of the printer left behind in its folder.
#pragma once

#include <filesystem>

namespace zavro::emu {

// Removes the printer's temporary files (the last outcome's, a new store's, the caller files'
// `.<name>.tmp-<pid>-<n>`) whose writing process is gone. A file of a process still running is
// left to it; one whose name tells no process is removed once it is a minute old.
void removeLeftoverFiles(const std::filesystem::path& folder);

}  // namespace zavro::emu
