// Execution codes the virtual printer reports in the last field of its status text.
#pragma once

#include <cstdint>

namespace zavro::emu {

// One named constant per row of the shared table, so the emulator and the program's decoder
// cannot disagree on a code; its text is there too (executionStatusText).
enum class ExecutionCode : std::uint16_t {
#define ZAVRO_EXECUTION_CODE(code, name, text) name = code,
#include "ExecutionCodes.def"
};

}  // namespace zavro::emu
