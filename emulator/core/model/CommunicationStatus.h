// The state of the link between the library and the printer, the second field of the status text.
#pragma once

#include <cstdint>

namespace zavro::emu {

// One named constant per row of the table the program decodes.
enum class CommunicationStatus : std::uint16_t {
#define ZAVRO_COMMUNICATION_STATUS(value, name, text) name = value,
#include "CommunicationStatuses.def"
};

}  // namespace zavro::emu
