// Everything the virtual printer remembers between calls, in one value.
#pragma once

#include <cstdint>
#include <optional>

#include "Counters.h"
#include "FiscalDay.h"
#include "OpenDocument.h"
#include "PrinterCondition.h"
#include "Receipt.h"
#include "Settings.h"

namespace zavro::emu {

struct DeviceState {
    PrinterCondition printer;
    Counters counters;
    FiscalDay day;
    OpenDocument document = OpenDocument::None;
    std::optional<Receipt> receipt;  // set while document is FiscalReceipt
    LastReceipt lastReceipt;
    Settings settings = Settings::factory();
    bool technicalIntervention = false;
    std::int64_t fiscalMemoryRecords = 0;  // mirrored from the store, not saved with the state

    static DeviceState factory() { return DeviceState{}; }
};

}  // namespace zavro::emu
