// Everything the virtual printer remembers between calls, in one value.
#pragma once

#include <cstdint>
#include <optional>

#include "model/Authentication.h"
#include "model/ChequeStation.h"
#include "model/Counters.h"
#include "model/CustomerDisplay.h"
#include "model/FiscalDay.h"
#include "model/LastDocument.h"
#include "model/OpenDocument.h"
#include "model/PrinterCondition.h"
#include "model/Receipt.h"
#include "model/Settings.h"
#include "model/Voucher.h"

namespace zavro::emu {

struct DeviceState {
    PrinterCondition printer;
    Counters counters;
    FiscalDay day;
    OpenDocument document = OpenDocument::None;
    std::optional<Receipt> receipt;  // set while document is FiscalReceipt
    LastReceipt lastReceipt;
    std::optional<Receipt> nonFiscal;        // set while document is NonFiscalReceipt
    std::optional<Receipt> closedReceipt;    // the fiscal receipt closed last, for queries and CCDs
    std::optional<Receipt> closedNonFiscal;  // the non-fiscal receipt closed last, while cancellable
    NonFiscalPrinted closedNonFiscalPrinted = NonFiscalPrinted::Behind;
    Voucher voucher;
    int openReport = 0;  // the management report being printed
    LastDocument lastDocument;
    Authentication authentication;
    ChequeStation cheque;
    CustomerDisplay display;
    Settings settings = Settings::factory();
    bool technicalIntervention = false;
    // When the printer last issued anything (a document, a piece on the tape or a slip): its clock
    // may not stand before it for the next one. 0 in stores of earlier layouts (see lastIssuedAt()).
    std::time_t lastPrintedAt = 0;
    // Where the slip station's paper ends as committed, in bytes; -1 when not known (a store of an
    // earlier layout, or no slip yet since the factory), so nothing is cut back.
    std::int64_t slipsEnd = -1;
    // The newest document in the store: the open one, else the piece the tape printed last.
    std::int64_t latestDocumentId = 0;
    std::int64_t fiscalMemoryRecords = 0;  // mirrored from the store, not saved with the state

    static DeviceState factory() { return DeviceState{}; }

    // The documents' marked lines are rows of the store now.
    void linesSaved() {
        for (auto* slot : {&receipt, &nonFiscal, &closedReceipt, &closedNonFiscal}) {
            if (*slot) {
                (*slot)->unsaved = {};
            }
        }
    }

    bool operator==(const DeviceState&) const = default;
};

}  // namespace zavro::emu
