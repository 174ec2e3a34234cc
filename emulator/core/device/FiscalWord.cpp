/*
 * Builds the 16-bit fiscal word from the device state by OR-ing separate bit fields, so each part
 * must keep to its own bits.
 */
#include "FiscalWord.h"

#include "FiscalMemoryState.h"

namespace zavro::emu {

namespace {

constexpr std::uint16_t kModeFiscalised = 0xC000;
constexpr std::uint16_t kTechnicalIntervention = 0x1000;
constexpr std::uint16_t kMemoryRunningOut = 0x0400;
constexpr std::uint16_t kMemoryFull = 0x0800;
constexpr std::uint16_t kMemoryError = 0x0C00;
constexpr std::uint16_t kSalesPeriodOpen = 0x0080;

std::uint16_t memoryField(const DeviceState& state, bool memoryFailed) {
    // A failed memory hides its fill level. The error value 0x0C00 has the bits of both full and
    // running out, so the three are values of one field and must not be combined.
    if (memoryFailed) {
        return kMemoryError;
    }
    switch (fiscalMemoryLevel(state.fiscalMemoryRecords)) {
        case FiscalMemoryLevel::Full:
            return kMemoryFull;
        case FiscalMemoryLevel::RunningOut:
            return kMemoryRunningOut;
        case FiscalMemoryLevel::Normal:
            break;
    }
    return 0;
}

}  // namespace

std::uint16_t fiscalWord(const DeviceState& state, bool memoryFailed) {
    std::uint16_t word = kModeFiscalised;
    if (state.technicalIntervention) {
        word |= kTechnicalIntervention;
    }
    word |= memoryField(state, memoryFailed);
    if (state.day.open) {
        word |= kSalesPeriodOpen;
    }
    // The document value takes the lowest four bits: an open day with a fiscal receipt and normal
    // memory gives 0xC000 + 0x0080 + 0x0001 = 0xC081.
    word |= static_cast<std::uint16_t>(state.document);
    return word;
}

}  // namespace zavro::emu
