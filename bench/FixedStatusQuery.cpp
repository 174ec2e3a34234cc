// The status query the refresh benchmark links instead of a printer library: it answers at
// once with the status text the benchmark chose, so only the refresh itself is timed.
#include "FixedStatusQuery.h"

#include <cstring>

#include "UnitDeclaracoesZavro.h"

namespace bench {
namespace {

char gStatusText[21] = "00000000000000000000";

}  // namespace

void setStatusText(const char (&text)[21]) {
    std::memcpy(gStatusText, text, sizeof gStatusText);
}

}  // namespace bench

extern "C" int32_t ZAVRO_Obter_Estado_Impressora(char* statusText) {
    std::memcpy(statusText, bench::gStatusText, 20);
    return 0;
}
