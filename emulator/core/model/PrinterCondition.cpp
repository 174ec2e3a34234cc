/*
 * Packs the printer's mechanical state into the 16-bit status word and decides whether a printing
 * command may run. Neither method changes the condition, and `linkBroken` enters neither result.
 */
#include "model/PrinterCondition.h"

#include "StatusWordFields.h"

namespace zavro::emu {

namespace {

// What the cheque station owns: the paper it waits for and its sensors.
constexpr std::uint16_t kChequeSensorMask =
    bitOf(PrinterFlag::AwaitingRemoval) | bitOf(PrinterFlag::AwaitingInsertion) |
    bitOf(PrinterFlag::ChequeLowerSensor) | bitOf(PrinterFlag::ChequeUpperSensor) |
    bitOf(PrinterFlag::AuthenticationSensor);

std::uint16_t flag(bool set, PrinterFlag bit) {
    return set ? bitOf(bit) : 0;
}

}  // namespace

std::uint16_t PrinterCondition::word() const {
    auto value = static_cast<std::uint16_t>(
        flag(offline, PrinterFlag::Offline) | flag(printError, PrinterFlag::PrintError) |
        flag(coverOpen, PrinterFlag::CoverOpen) | flag(drawerOpen, PrinterFlag::DrawerOpen));
    value |= kStationField.bits(static_cast<unsigned>(station));
    // The mask keeps `chequeSensors` from setting bits outside those the cheque station owns.
    value |= static_cast<std::uint16_t>(chequeSensors & kChequeSensorMask);
    value |= flag(paperOut, PrinterFlag::PaperOut) | flag(paperLow, PrinterFlag::PaperLow);
    return value;
}

CallResult PrinterCondition::readyToPrint() const {
    // The first match decides the code: a printer both offline and out of paper reports
    // PrinterNotReady, not PaperOut. An open drawer or low paper stops nothing.
    if (offline || coverOpen) {
        return CallResult::failure(ExecutionCode::PrinterNotReady);
    }
    if (printError) {
        return CallResult::failure(ExecutionCode::PrintError);
    }
    if (paperOut) {
        return CallResult::failure(ExecutionCode::PaperOut);
    }
    return CallResult::success();
}

}  // namespace zavro::emu
