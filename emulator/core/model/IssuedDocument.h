// What the store keeps of a document when it is issued: its kind, numbers, day and times.
#pragma once

#include <cstdint>
#include <ctime>

#include "model/IssuedKind.h"

namespace zavro::emu {

struct IssuedDocument {
    IssuedKind kind = IssuedKind::Receipt;
    std::int64_t coo = 0;           // 0 for the day opening, which takes no COO
    std::int64_t day = 0;           // the CRZ of the Z that closes (or is) its day
    std::int64_t movementDate = 0;  // YYYYMMDD
    std::time_t issuedAt = 0;
    std::int64_t ccf = 0;
    std::int64_t gnf = 0;
    std::int64_t grg = 0;
    std::int64_t cdc = 0;
    std::int64_t refersTo = 0;  // the id of the document it cancels or corrects, else 0
};

}  // namespace zavro::emu
