// The cheque station: layouts, printing a cheque, the endorsement on its back, and the MICR reading.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/CalendarDate.h"
#include "model/CallResult.h"
#include "runtime/device/Change.h"
#include "runtime/stations/Cmc7.h"

namespace zavro::emu::cheque {

struct ChequeRequest {
    int bank = 0;
    std::int64_t cents = 0;
    std::string payee;
    std::string city;
    CalendarDate date;
    std::string note;
};

struct EndorsementPosition {
    int line = 0;
    int column = 0;
    int orientation = 0;
};

enum class LayoutSource { Registered, BankTable };

// The cheque's date, "DDMMYYYY": a real date (CalendarDate), else 020C with the parameter status of
// a bad date, blaming `field`.
CallResult readDate(std::string_view text, int field, CalendarDate& date);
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
