// Why the printer cannot write where its store lives, in words a technician can act on.
#pragma once

#include <filesystem>
#include <string>

namespace zavro::emu {

// Empty when the folder can be written (or does not exist yet); otherwise the cause, naming an
// immutable folder as such.
std::string unwritableFolder(const std::filesystem::path& folder);
// Whether the file or folder carries the immutable attribute (chattr +i).
bool isImmutable(const std::filesystem::path& path);

}  // namespace zavro::emu
