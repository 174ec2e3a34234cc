// The start-up check on a complete library: the recording double defines all 148 functions.
#include <gtest/gtest.h>

#include "app/LoadedLibrary.h"

namespace {

TEST(LoadedLibrary, ACompleteLibraryLacksNothingAndIsFoundWhereTheLoaderBoundIt) {
    const LoadedLibrary library = LoadedLibrary::inspect();
    EXPECT_TRUE(library.missingFunctions.isEmpty()) << library.missingFunctions.join(u' ').toStdString();
    // Only the end of the path is compared, since the directory above it depends on where the
    // build stands.
    EXPECT_TRUE(library.path.endsWith(QStringLiteral("/double/libInterfaceZavro.so")))
        << library.path.toStdString();
}

// No library is inspected here: the struct is filled by hand. The expected text has the bare file
// name first, then the full path, then the names joined by a comma and a blank in list order.
TEST(LoadedLibrary, TheMessageNamesThePathAndEveryMissingFunction) {
    const LoadedLibrary library{QStringLiteral("/opt/x/libInterfaceZavro.so"),
                                {QStringLiteral("ZAVRO_Obter_GT"), QStringLiteral("ZAVRO_Fiscal_Pagamento")}};
    EXPECT_EQ(
        missingFunctionsMessage(library),
        QStringLiteral("A biblioteca libInterfaceZavro.so carregada de /opt/x/libInterfaceZavro.so não tem "
                       "estas funções: ZAVRO_Obter_GT, ZAVRO_Fiscal_Pagamento"));
}

}  // namespace
