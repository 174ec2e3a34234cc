// A factory reset asked for from outside the library, refused while a program holds the port.
#pragma once

#include <filesystem>

namespace zavro::emu {

enum class ResetOutcome { Done, PortHeld, Failed };

// Takes the port for the length of the reset, so no program opens it halfway; the tape and the
// slips go with the rest of the printer's memory, as with `zavro-emu reset --factory`.
ResetOutcome resetWhilePortFree(const std::filesystem::path& folder);

}  // namespace zavro::emu
