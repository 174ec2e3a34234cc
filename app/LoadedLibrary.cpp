/*
 * Compares the declared function names with what the library loaded in this process offers.
 * inspect() gets a handle, reads the path and looks up each name; the other functions turn that
 * result into Portuguese text.
 */
#include "app/LoadedLibrary.h"

#include <dlfcn.h>
#include <link.h>

#include <iterator>

namespace {

// Generated from UnitDeclaracoesZavro.h at build time.
constexpr const char* kDeclaredFunctions[] = {
#include "DeclaredFunctionNames.inc"
};
// Stops the build if the generated list no longer holds 148 names.
static_assert(std::size(kDeclaredFunctions) == 148);

constexpr const char* kLibraryName = "libInterfaceZavro.so";

}  // namespace

LoadedLibrary LoadedLibrary::inspect() {
    LoadedLibrary library;
    // The loader has already bound the library by name; RTLD_NOLOAD only hands back its handle.
    void* handle = dlopen(kLibraryName, RTLD_LAZY | RTLD_NOLOAD);
    // When the library is not loaded, its bare name stands in for the path and each declared
    // function counts as missing, so callers need no separate failure case.
    if (handle == nullptr) {
        library.path = QString::fromLatin1(kLibraryName);
        for (const char* name : kDeclaredFunctions) {
            library.missingFunctions << QString::fromLatin1(name);
        }
        return library;
    }
    link_map* map = nullptr;
    // If this fails the path stays empty and the names are still looked up.
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr) {
        library.path = QString::fromLocal8Bit(map->l_name);
    }
    // Looking a name up resolves it without running anything in the library.
    for (const char* name : kDeclaredFunctions) {
        if (dlsym(handle, name) == nullptr) {
            library.missingFunctions << QString::fromLatin1(name);
        }
    }
    // Gives back only the reference taken by dlopen above; the loader's own keeps the library
    // mapped.
    dlclose(handle);
    return library;
}

QString missingFunctionsMessage(const LoadedLibrary& library) {
    // Both values go into one arg() call, so a percent sign in the path is not taken for a
    // placeholder.
    return QStringLiteral("A biblioteca libInterfaceZavro.so carregada de %1 não tem estas funções: %2")
        .arg(library.path, library.missingFunctions.join(QStringLiteral(", ")));
}

QString missingFunctionsSummary(const LoadedLibrary& library) {
    return QStringLiteral(
               "A biblioteca libInterfaceZavro.so carregada de %1 não tem %2 das %3 funções que o "
               "programa chama. Os detalhes listam cada uma.")
        .arg(library.path)
        .arg(library.missingFunctions.size())
        .arg(std::size(kDeclaredFunctions));
}

QString missingFunctionsList(const LoadedLibrary& library) {
    return library.missingFunctions.join(u'\n');
}
