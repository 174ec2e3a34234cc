// The state of the link between the library and the printer, the second field of the status text.
#pragma once

#include <cstdint>

namespace zavro::emu {

enum class CommunicationStatus : std::uint16_t {
    Open = 0x0000,
    AlreadyOpen = 0x0001,
    InUse = 0x0002,
    LibraryError = 0x0003,
    InvalidPort = 0x0004,
    InvalidSpeed = 0x0005,
    Closed = 0x0010,
};

}  // namespace zavro::emu
