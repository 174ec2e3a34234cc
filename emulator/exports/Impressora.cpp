// The printer family: the drawer, the paper feed and the cutter.
#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "runtime/stations/StationCommands.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

extern "C" {

int32_t ZAVRO_Impressora_Abrir_Gaveta(void) {
    // The drawer goes through storing, whereas feeding and cutting the paper go through printing.
    return storing(station::openDrawer);
}

int32_t ZAVRO_Impressora_Avancar_Papel(int32_t lines) {
    Arguments args;
    // The range starts at 1, so a request for 0 lines is refused with InvalidNumericField instead
    // of passing as a feed that does nothing.
    const int count = args.number(1, lines, 1, station::kMaxFeedLines, ExecutionCode::InvalidNumericField);
    return printing(args, [count](Change& change) { return station::feedPaper(change, count); });
}

int32_t ZAVRO_Impressora_Cortar_Papel(void) {
    return printing(station::cutPaper);
}

}  // extern "C"
