// The commands of zavro-emu, one table row each.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace zavro::emu::tool {

struct ToolCommand {
    const char* name;
    const char* usage;
    const char* description;  // one line for --help: what the command does
    int (*run)(const std::vector<std::string>& args);
};

std::span<const ToolCommand> toolCommands();

}  // namespace zavro::emu::tool
