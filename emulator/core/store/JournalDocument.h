// A document as the journal's readers see it: its row in the ledger and where its entries are.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "model/IssuedKind.h"

namespace zavro::emu {

struct JournalDocument {
    std::int64_t id = 0;  // documents.id; 0 for entries that name no document
    IssuedKind kind = IssuedKind::Earlier;
    std::int64_t coo = 0;           // 0 for the day opening
    std::int64_t day = 0;           // the CRZ of the Z that closes (or is) its day
    std::int64_t movementDate = 0;  // YYYYMMDD
    std::time_t issuedAt = 0;
    std::int64_t totalCents = 0;  // 0 until it closes, and for kinds without a total
    bool cancelledWhileOpen = false;
    std::int64_t cancelledByCoo = 0;  // the COO of the document that cancelled it after its close, else 0
    std::int64_t refersToCoo = 0;     // for a cancellation, the COO of the document it cancels, else 0
    std::int64_t firstEntryId = 0;
    std::int64_t lastEntryId = 0;
};

// A document with its text as printed.
struct PrintedDocument {
    JournalDocument document;
    std::string text;
};

}  // namespace zavro::emu
