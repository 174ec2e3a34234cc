// zavro-emu-panel: a window onto the virtual printer in $ZAVRO_EMU_DIR (or the user's state folder).
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "PanelLayoutCheck.h"
#include "PanelWindow.h"
#include "ProportionalFont.h"
#include "QtTranslations.h"
#include "runtime/device/StateDirectory.h"

namespace {

// Goes to stdout when asked for, and to stderr after an unknown option.
constexpr const char* kHelp =
    "Uso: zavro-emu-panel [--help] [--version] [--check-layout]\n"
    "\n"
    "Mostra a impressora fiscal virtual: a bobina de papel, as luzes e o estado fiscal, os\n"
    "contadores, a memória fiscal e a fita-detalhe; liga e desliga as falhas de hardware\n"
    "(papel, tampa, gaveta, off-line, cabo, erro de impressão) e exporta documentos em PNG e PDF.\n"
    "\n"
    "A impressora fica na pasta $ZAVRO_EMU_DIR; sem ela, em $XDG_STATE_HOME/zavro-emu ou\n"
    "~/.local/state/zavro-emu, a mesma pasta da biblioteca.\n"
    "\n"
    "  --help          mostra esta ajuda e sai\n"
    "  --version       mostra a versão e sai\n"
    "  --check-layout  abre o painel, mostra as fontes em que é desenhado, lista na saída de erro\n"
    "                  cada rótulo cortado e cada fonte de largura fixa e sai (1 se houver algum)\n";

// Shared by both scans of the arguments, so the option that one lets pass is the one the other
// looks for.
constexpr const char* kCheckLayout = "--check-layout";

// Answered before any window system is touched, so they work on a terminal without a display.
int answerOnTerminal(int argc, char** argv) {
    // The first argument that settles the matter wins: "--check-layout --help" prints the help and
    // returns 0, while an unknown option placed before --help returns 2.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("zavro-emu-panel %s\n", ZAVRO_PANEL_VERSION);
            return 0;
        }
        // Needs the window, so it is passed over here, and the arguments after it are still
        // checked.
        if (std::strcmp(argv[i], kCheckLayout) == 0) {
            continue;
        }
        // Qt's own command-line options end here too, as they are not among the names accepted
        // above.
        std::fprintf(stderr, "zavro-emu-panel: opção desconhecida: %s\n%s", argv[i], kHelp);
        return 2;
    }
    // Negative, so that main can tell "carry on and open the panel" from the exit codes 0 and 2.
    return -1;
}

bool asksForLayoutCheck(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kCheckLayout) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The application object is built before any widget and, being declared first, outlives the window
// when main returns. Arguments that can be answered in text never get that far.
int main(int argc, char** argv) {
    if (const int status = answerOnTerminal(argc, argv); status >= 0) {
        return status;
    }
    const bool checkLayout = asksForLayoutCheck(argc, argv);  // before Qt takes its own arguments out
    QApplication application(argc, argv);
    installQtTranslations();
    useProportionalFont();
    QApplication::setApplicationName(QStringLiteral("zavro-emu-panel"));
    QApplication::setApplicationVersion(QStringLiteral(ZAVRO_PANEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("br.com.zavro.emupanel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/panel/icon.png")));
    PanelWindow window(zavro::emu::stateDirectoryFromEnvironment());
    window.show();
    // A zero timer fires only from the event loop, so the report runs inside exec() below, after
    // show(). Its result, 0 or 1, goes through QApplication::exit and becomes the value exec()
    // returns, hence the exit code of the process.
    if (checkLayout) {
        // Once the loop has run, the panel is laid out as a user would first see it.
        QTimer::singleShot(
            0, &window, [&window] { QApplication::exit(reportPanelLayout(window, std::cout, std::cerr)); });
    }
    return QApplication::exec();
}
