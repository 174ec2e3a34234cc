// A factory reset asked for from outside the library, refused while a program holds the port.
#pragma once

#include <filesystem>

#include "runtime/device/ResetOutcome.h"

namespace zavro::emu {

// The reset `zavro-emu reset --factory` makes, on the folder's store.
ResetOutcome resetWhilePortFree(const std::filesystem::path& folder);

}  // namespace zavro::emu
