// Start-up: --help and --version answer on the terminal; otherwise the printer library,
// already bound by name by the loader, is checked and the window runs (or, with --check-layout,
// is checked for clipped labels and fixed-pitch faces).
#include <QApplication>
#include <QIcon>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Startup.h"
#include "vocabulary/language/QtTranslations.h"
#include "vocabulary/look/ProportionalFont.h"

int main(int argc, char* argv[]) {
    const std::span<char* const> arguments{argv, static_cast<std::size_t>(argc)};
    if (const std::optional<int> exitCode = answerTerminalOption(arguments, std::cout)) {
        return *exitCode;
    }
    const StartMode mode = asksForLayoutCheck(arguments) ? StartMode::CheckLayout : StartMode::Window;
    QApplication application(argc, argv);
    installQtTranslations();
    useProportionalFont();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    // Ties the window to its desktop entry on shells that match by application id.
    QGuiApplication::setDesktopFileName(QStringLiteral("br.com.zavro.exemplo"));
    return runExemplo(mode);
}
