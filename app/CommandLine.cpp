#include "CommandLine.h"

#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Usage: Exemplo [--help] [--version]\n"
    "\n"
    "Opens the sample window of the fiscal-printer library libInterfaceZavro.so; each item of\n"
    "the menu \"Funções\" calls one of the library's 148 functions.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the program's version and exit\n"
    "\n"
    "Environment:\n"
    "  LD_LIBRARY_PATH  folders searched first for libInterfaceZavro.so, to drive another library\n"
    "  ZAVRO_EMU_DIR    the bundled emulator's state folder (default $XDG_STATE_HOME/zavro-emu)\n";

}  // namespace

std::optional<int> answerTerminalOption(std::span<char* const> arguments, std::ostream& out) {
    for (const char* argument : arguments.subspan(arguments.empty() ? 0 : 1)) {
        const std::string_view option(argument);
        if (option == "--help" || option == "-h") {
            out << kUsage;
            return 0;
        }
        if (option == "--version") {
            out << "Exemplo " << EXEMPLO_VERSION << '\n';
            return 0;
        }
    }
    return std::nullopt;
}
