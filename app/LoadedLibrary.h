// The printer library the loader bound, looked at without calling any of its functions.
#pragma once

#include <QString>
#include <QStringList>

struct LoadedLibrary {
    QString path;                  // where the loader found libInterfaceZavro.so
    QStringList missingFunctions;  // declared functions the library does not define

    // The library as it is loaded in this process.
    static LoadedLibrary inspect();
};

// "A biblioteca libInterfaceZavro.so carregada de <path> não tem estas funções: ...", as stderr
// shows it.
QString missingFunctionsMessage(const LoadedLibrary& library);

// The same for a box: how many are missing, the names one a line in missingFunctionsList().
QString missingFunctionsSummary(const LoadedLibrary& library);
QString missingFunctionsList(const LoadedLibrary& library);
