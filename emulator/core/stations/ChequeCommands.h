// The cheque station: layouts, printing a cheque, the endorsement on its back, and the MICR reading.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CallResult.h"
#include "Change.h"
#include "Cmc7.h"

namespace zavro::emu::cheque {

struct ChequeRequest {
    int bank = 0;
    std::int64_t cents = 0;
    std::string payee;
    std::string city;
    int day = 1;
    int month = 1;
    int year = 2000;
    std::string note;
};

struct EndorsementPosition {
    int line = 0;
    int column = 0;
    int orientation = 0;
};

enum class LayoutSource { Registered, BankTable };

CallResult setLayout(Change& change, const ChequeLayout& layout);
// Registered: the layouts recorded for the bank; BankTable: the printer's own table of known banks.
CallResult print(Change& change, const ChequeRequest& request, LayoutSource source);
CallResult prepareEndorsement(Change& change, const EndorsementPosition& position);
CallResult printEndorsement(Change& change, const std::string& text);
CallResult ejectEndorsement(Change& change);
// Prepares, prints and ejects an endorsement in one command; the first step that fails ends it.
CallResult endorse(Change& change, const EndorsementPosition& position, const std::string& text);
// Gives back a cheque waiting for its endorsement without printing on it.
CallResult cancel(Change& change);
// The CMC-7 of the cheque printed last (a sample cheque of bank 001 before any).
ChequeIdentity lastChequeIdentity(const DeviceState& state);

}  // namespace zavro::emu::cheque
