// zavro-emu: shows and changes the virtual printer from outside the program.
#include <iostream>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "runtime/device/StateDirectory.h"

namespace {

void printUsage(std::ostream& out) {
    out << "Uso: zavro-emu COMANDO [ARGUMENTOS]\n"
        << "A impressora fica na pasta $" << zavro::emu::kStateDirVariable
        << " (sem ela, $XDG_STATE_HOME/zavro-emu ou ~/.local/state/zavro-emu)\n";
    // The command list comes from the table, so a new row shows up in the help by itself.
    for (const auto& command : zavro::emu::tool::toolCommands()) {
        out << "  zavro-emu " << command.usage << "\n      " << command.description << "\n";
    }
    out << "  zavro-emu --version | --help\n      mostra a versão, ou esta ajuda\n";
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
    // These words are tested before the table, so a command with one of these names could not be
    // reached.
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "zavro-emu " << ZAVRO_EMU_VERSION << "\n";
        return 0;
    }
    // Handlers get only what follows the command word: `paper low` passes {"low"}, and a bare
    // `state` passes an empty list.
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& command : zavro::emu::tool::toolCommands()) {
        if (name == command.name) {
            const int status = command.run(args);
            // Status 2 means wrong arguments, so just this command's usage line is added; the
            // status itself is returned unchanged.
            if (status == 2) {
                std::cerr << "Uso: zavro-emu " << command.usage << "\n";
            }
            return status;
        }
    }
    return usage();
}
