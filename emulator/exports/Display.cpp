// The customer display family.
#include <string>

#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "model/CustomerDisplay.h"
#include "runtime/stations/DisplayCommands.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// Brightness is counted from 1 and the cursor style from 0, so there are four levels but three
// styles, 0 to 2.
constexpr int kMaxBrightness = 4;
constexpr int kMaxCursorStyle = 2;

}  // namespace

extern "C" {

int32_t ZAVRO_Display_Enviar_Texto(const char16_t* text) {
    Arguments args;
    const std::string shown = args.text(1, text);
    // The limit is the whole display, rows times columns, because the text arrives as one string
    // and not row by row.
    limitColumns(args, 1, shown, kDisplayRows * kDisplayColumns);
    return storing(args, [&](Change& change) { return display::write(change, shown); });
}

int32_t ZAVRO_Display_Set_Cursor(int32_t row, int32_t column, int32_t style) {
    Arguments args;
    constexpr ExecutionCode bad = ExecutionCode::InvalidDisplaySetting;
    // Row and column count from 0, so the last accepted value is one less than the number of rows
    // or columns.
    const int r = args.number(1, row, 0, kDisplayRows - 1, bad);
    const int c = args.number(2, column, 0, kDisplayColumns - 1, bad);
    const int s = args.number(3, style, 0, kMaxCursorStyle, bad);
    return storing(args, [&](Change& change) { return display::moveCursor(change, r, c, s); });
}

int32_t ZAVRO_Display_Apagar_Texto(int32_t which) {
    Arguments args;
    // Unlike the cursor row, this number may equal kDisplayRows: 0 to kDisplayRows is one value
    // more than there are rows. It reaches display::clear unchanged.
    const int rows = args.number(1, which, 0, kDisplayRows, ExecutionCode::InvalidDisplaySetting);
    return storing(args, [&](Change& change) { return display::clear(change, rows); });
}

int32_t ZAVRO_Display_Configurar(int32_t brightness, int32_t cursorVisible, int32_t cursorBlinks) {
    Arguments args;
    constexpr ExecutionCode bad = ExecutionCode::InvalidDisplaySetting;
    const int level = args.number(1, brightness, 1, kMaxBrightness, bad);
    // The flags arrive as integers. Only 0 and 1 are in range, so a 2 is refused with
    // InvalidDisplaySetting and not read as true.
    const bool visible = args.number(2, cursorVisible, 0, 1, bad) == 1;
    const bool blinks = args.number(3, cursorBlinks, 0, 1, bad) == 1;
    return storing(args, [&](Change& change) { return display::configure(change, level, visible, blinks); });
}

int32_t ZAVRO_Display_Inicializar(int32_t on) {
    Arguments args;
    const bool switchedOn = args.number(1, on, 0, 1, ExecutionCode::InvalidDisplaySetting) == 1;
    return storing(args, [&](Change& change) { return display::initialise(change, switchedOn); });
}

}  // extern "C"
