#include "Startup.h"

#include <QApplication>
#include <iostream>

#include "Dialogs.h"
#include "LoadedLibrary.h"
#include "TForm1.h"

int runExemplo() {
    const LoadedLibrary library = LoadedLibrary::inspect();
    if (!library.missingFunctions.isEmpty()) {
        const QString message = missingFunctionsMessage(library);
        std::cerr << message.toLocal8Bit().constData() << std::endl;
        ShowErrorBox(message);
        return 1;
    }
    TForm1 form;
    Form1 = &form;
    form.show();
    const int exitCode = QApplication::exec();
    Form1 = nullptr;
    return exitCode;
}
