// Start-up: --help and --version answer on the terminal; otherwise the printer library,
// already bound by name by the loader, is checked and the window runs.
#include <QApplication>
#include <QIcon>
#include <iostream>

#include "CommandLine.h"
#include "QtTranslations.h"
#include "Startup.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitCode =
            answerTerminalOption({argv, static_cast<std::size_t>(argc)}, std::cout)) {
        return *exitCode;
    }
    QApplication application(argc, argv);
    installQtTranslations();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    // Ties the window to its desktop entry on shells that match by application id.
    QGuiApplication::setDesktopFileName(QStringLiteral("br.com.zavro.exemplo"));
    return runExemplo();
}
