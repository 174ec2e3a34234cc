/*
 * Turns the printer's condition into two answers: a 16-bit word with its flags, station and cheque
 * sensors, and a verdict on whether printing may start.
 */
#include "PrinterCondition.h"

namespace zavro::emu {

namespace {

constexpr std::uint16_t kOffline = 0x8000;
constexpr std::uint16_t kPrintError = 0x4000;
constexpr std::uint16_t kCoverOpen = 0x2000;
constexpr std::uint16_t kDrawerOpen = 0x1000;
constexpr int kStationShift = 9;
constexpr std::uint16_t kChequeSensorMask = 0x01F0;
constexpr std::uint16_t kPaperOut = 0x0008;
constexpr std::uint16_t kPaperLow = 0x0004;

std::uint16_t flag(bool set, std::uint16_t bit) {
    return set ? bit : 0;
}

}  // namespace

std::uint16_t PrinterCondition::word() const {
    auto value = static_cast<std::uint16_t>(flag(offline, kOffline) | flag(printError, kPrintError) |
                                            flag(coverOpen, kCoverOpen) | flag(drawerOpen, kDrawerOpen));
    // The station number sits just above the sensor bits: station 1 adds 0x0200.
    value |= static_cast<std::uint16_t>(static_cast<unsigned>(station) << kStationShift);
    // The mask keeps bits 4 to 8, so stray sensor bits cannot alter the paper flags or the
    // station.
    value |= static_cast<std::uint16_t>(chequeSensors & kChequeSensorMask);
    value |= flag(paperOut, kPaperOut) | flag(paperLow, kPaperLow);
    return value;
}

CallResult PrinterCondition::readyToPrint() const {
    // The order decides which code is reported when several conditions hold: offline or open cover
    // first, then a print error, then missing paper. Low paper and an open drawer do not stop
    // printing.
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
