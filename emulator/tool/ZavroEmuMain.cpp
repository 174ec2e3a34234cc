// zavro-emu: shows and changes the virtual printer from outside the program.
#include <iostream>
#include <string>
#include <vector>

#include "StateDirectory.h"
#include "ToolCommands.h"

namespace {

void printUsage(std::ostream& out) {
    out << "usage: zavro-emu COMMAND [ARGS]\n"
        << "the printer lives in $" << zavro::emu::kStateDirVariable
        << " (default $XDG_STATE_HOME/zavro-emu or ~/.local/state/zavro-emu)\n";
    for (const auto& command : zavro::emu::tool::toolCommands()) {
        out << "  zavro-emu " << command.usage << "\n      " << command.description << "\n";
    }
    out << "  zavro-emu --version | --help\n      the version, or this text\n";
}

// A wrong command line: the usage goes to standard error.
int usage() {
    printUsage(std::cerr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "zavro-emu " << ZAVRO_EMU_VERSION << "\n";
        return 0;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& command : zavro::emu::tool::toolCommands()) {
        if (name == command.name) {
            const int status = command.run(args);
            if (status == 2) {
                std::cerr << "usage: zavro-emu " << command.usage << "\n";
            }
            return status;
        }
    }
    return usage();
}
