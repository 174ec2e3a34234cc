#include "runtime/device/FiscalWord.h"

#include "StatusWordFields.h"
#include "runtime/reports/FiscalMemoryState.h"

namespace zavro::emu {

namespace {

// The values and bits of the fiscal word, from the table the program decodes.
enum FiscalValue : unsigned {
#define ZAVRO_FISCAL_MODE(value, name, text) name = value,
#define ZAVRO_FISCAL_SWITCH(bit, name, whenSet, whenClear) name = bit,
#define ZAVRO_FISCAL_MEMORY(value, name, text) name = value,
#include "FiscalWord.def"
};

unsigned memoryValue(const DeviceState& state, bool memoryFailed) {
    if (memoryFailed) {
        return MemoryError;
    }
    switch (fiscalMemoryLevel(state.fiscalMemoryRecords)) {
        case FiscalMemoryLevel::Full:
            return MemoryFull;
        case FiscalMemoryLevel::RunningOut:
            return MemoryRunningOut;
        case FiscalMemoryLevel::Normal:
            break;
    }
    return MemoryNormal;
}

}  // namespace

std::uint16_t fiscalWord(const DeviceState& state, bool memoryFailed) {
    std::uint16_t word = kFiscalModeField.bits(Fiscalised);
    if (state.technicalIntervention) {
        word |= TechnicalIntervention;
    }
    word |= kFiscalMemoryField.bits(memoryValue(state, memoryFailed));
    if (state.day.open) {
        word |= SalesPeriodOpen;
    }
    word |= static_cast<std::uint16_t>(state.document);
    return word;
}

}  // namespace zavro::emu
