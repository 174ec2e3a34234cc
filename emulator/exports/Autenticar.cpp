// The authentication family: a stamp printed on the document in the station, and its reprint.
#include <string>

#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "runtime/paper/TapeLayout.h"
#include "runtime/stations/StationCommands.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

constexpr std::size_t kAuthenticationColumns = 30;

}  // namespace

extern "C" {

int32_t ZAVRO_Autenticar_Imprimir(const char16_t* text) {
    Arguments args;
    const std::string stamp = args.required(1, text);
    limitColumns(args, 1, stamp, kAuthenticationColumns);
    return printing(args, [&](Change& change) { return station::authenticate(change, stamp); });
}

int32_t ZAVRO_Autenticar_Reimprimir(void) {
    return printing(station::reauthenticate);
}

}  // extern "C"
