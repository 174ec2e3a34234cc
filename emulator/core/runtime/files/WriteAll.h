// Writing a whole block to a file descriptor, however many writes the kernel takes for it.
#pragma once

#include <string_view>

namespace zavro::emu {

// False when a write fails or writes nothing (a full disk); what was written before stays.
bool writeAll(int fd, std::string_view bytes);

}  // namespace zavro::emu
