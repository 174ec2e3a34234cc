/*
 * Scans the argument vector by exact match and leaves it unchanged, so both functions can run
 * before a QApplication exists. One writes the help or version text to the given stream and hands
 * back an exit code; the other only tells whether the layout check was asked for. Arguments they
 * don't know are passed over.
 */
#include "app/CommandLine.h"

#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Uso: Exemplo [--help] [--version] [--check-layout]\n"
    "\n"
    "Abre a janela de exemplo da biblioteca da impressora fiscal libInterfaceZavro.so; cada item\n"
    "do menu \"Funções\" chama uma das 148 funções da biblioteca.\n"
    "\n"
    "  --help          mostra esta ajuda e sai\n"
    "  --version       mostra a versão e sai\n"
    "  --check-layout  abre a janela, mostra a fonte da janela, dos menus e das caixas de mensagem,\n"
    "                  lista na saída de erro cada rótulo cujo texto aparece cortado e cada fonte\n"
    "                  de largura fixa com as fontes desta máquina e sai (1 se houver algum, 0 se nenhum)\n"
    "\n"
    "Ambiente:\n"
    "  LD_LIBRARY_PATH  pastas onde libInterfaceZavro.so é procurada primeiro, para usar outra biblioteca\n"
    "  ZAVRO_EMU_DIR    a pasta da impressora do emulador (padrão: $XDG_STATE_HOME/zavro-emu)\n";

}  // namespace

std::optional<int> answerTerminalOption(std::span<char* const> arguments, std::ostream& out) {
    // Skips the program name; the test is needed because subspan(1) of an empty span is undefined.
    // The first match wins, so --version --help prints only the version.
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

// main asks this only after answerTerminalOption() returned nullopt, so --help beside
// --check-layout just prints the help.
bool asksForLayoutCheck(std::span<char* const> arguments) {
    for (const char* argument : arguments.subspan(arguments.empty() ? 0 : 1)) {
        if (std::string_view(argument) == "--check-layout") {
            return true;
        }
    }
    return false;
}
