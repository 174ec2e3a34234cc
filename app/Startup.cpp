/*
 * Inspects the library before any form exists and returns 1 if a function is missing; otherwise it
 * shows the form and runs the event loop, whose result is the exit code.
 */
#include "app/Startup.h"

#include <QApplication>
#include <QTimer>
#include <iostream>

#include "app/LayoutCheck.h"
#include "app/LoadedLibrary.h"
#include "commands/TForm1.h"
#include "toolkit/Dialogs.h"

int runExemplo(StartMode mode) {
    const LoadedLibrary library = LoadedLibrary::inspect();
    if (!library.missingFunctions.isEmpty()) {
        std::cerr << missingFunctionsMessage(library).toLocal8Bit().constData() << std::endl;
        ShowErrorBox(missingFunctionsSummary(library), missingFunctionsList(library));
        return 1;
    }
    TForm1 form;
    // Form1 points to a local object, so it is cleared once the loop ends.
    Form1 = &form;
    form.show();
    if (mode == StartMode::CheckLayout) {
        // Once the loop has run, the window is laid out as a user would first see it.
        QTimer::singleShot(0, &form,
                           [&form] { QApplication::exit(reportLayout(form, std::cout, std::cerr)); });
    }
    const int exitCode = QApplication::exec();
    Form1 = nullptr;
    return exitCode;
}
