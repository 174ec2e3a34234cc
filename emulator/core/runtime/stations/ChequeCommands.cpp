/*
 * Carries out the cheque station's commands against the device state reached through Change,
 * writing the paper output with printSlip. A cheque is printed in one call, which needs no
 * document to be open. An endorsement runs in steps: prepareEndorsement opens it and occupies the
 * document slot, printEndorsement may follow more than once, and ejectEndorsement or cancel frees
 * the slot again. The flag endorsementReady ties those steps together. The printed counter and
 * last bank kept by print are what lastChequeIdentity later builds the CMC-7 from.
 */
#include "runtime/stations/ChequeCommands.h"

#include <array>

#include "model/DecimalText.h"
#include "runtime/paper/FreeText.h"
#include "runtime/paper/TapeLayout.h"
#include "runtime/stations/AmountInWords.h"

namespace zavro::emu::cheque {

namespace {

// 999.999.999,99 in cents, the highest amount that amountInWords covers.
constexpr std::int64_t kMaxChequeCents = 99'999'999'999;

struct KnownBank {
    int code;
    const char* name;
};

// Banks whose cheque form the printer knows without a recorded layout.
constexpr std::array kKnownBanks{
    KnownBank{1, "Banco do Brasil"}, KnownBank{33, "Santander"}, KnownBank{104, "Caixa Economica Federal"},
    KnownBank{237, "Bradesco"},      KnownBank{341, "Itau"},     KnownBank{745, "Citibank"}};

constexpr std::array<const char*, 12> kMonths{"janeiro",  "fevereiro", "março",    "abril",
                                              "maio",     "junho",     "julho",    "agosto",
                                              "setembro", "outubro",   "novembro", "dezembro"};

bool knownBank(int code) {
    for (const auto& bank : kKnownBanks) {
        if (bank.code == code) {
            return true;
        }
    }
    return false;
}

// The asterisks join the text before it is broken into lines, so they directly follow the last
// word wherever the breaks fall.
void printWords(Change& change, const std::string& words) {
    for (const auto& piece : renderFreeLine(words + " ***")) {
        change.printSlip(piece);
    }
}

}  // namespace

// Keeps at most one layout per bank: a second one for the same bank replaces the first in place,
// and a new bank is appended. The list is asked for under RowGroup::Lists, unlike the Device group
// used by the commands below.
CallResult setLayout(Change& change, const ChequeLayout& layout) {
    auto& layouts = change.write(RowGroup::Lists).settings.chequeLayouts;
    for (auto& existing : layouts) {
        if (existing.bank == layout.bank) {
            existing = layout;
            return CallResult::success();
        }
    }
    layouts.push_back(layout);
    return CallResult::success();
}

// The output date is assigned only on success; after a bad date the caller's value is unchanged.
CallResult readDate(std::string_view text, int field, CalendarDate& date) {
    const auto read = readCalendarDate(text);
    if (!read) {
        return CallResult::badField(field, ExecutionCode::InvalidDateField, ParameterStatus::InvalidDate);
    }
    date = *read;
    return CallResult::success();
}

// All refusals come before the counter, the last bank and the paper are touched, so a refused
// cheque leaves no trace in them. The checks run in a fixed order, which decides the code reported
// when several things are wrong: open document, bank, then amount.
CallResult print(Change& change, const ChequeRequest& request, LayoutSource source) {
    DeviceState& state = change.write(RowGroup::Device);
    if (state.document != OpenDocument::None) {
        return CallResult::failure(ExecutionCode::InvalidForDocument);
    }
    const bool laidOut = source == LayoutSource::Registered
                             ? state.settings.findChequeLayout(request.bank) != nullptr
                             : knownBank(request.bank);
    if (!laidOut) {
        return CallResult::badField(1, ExecutionCode::ChequeLayoutNotFound);
    }
    // Negative amounts get the same code as zero.
    if (request.cents <= 0) {
        return CallResult::badField(2, ExecutionCode::ValueCannotBeZero);
    }
    if (request.cents > kMaxChequeCents) {
        return CallResult::badField(2, ExecutionCode::ValueTooLarge);
    }
    // Must precede cmc7Line below: lastChequeIdentity reads both fields, so the foot of this
    // cheque carries its own bank and number.
    ++state.cheque.chequesPrinted;
    state.cheque.lastBank = request.bank;
    change.printSlip("---- CHEQUE banco " + zeroPadded(request.bank, 3) + " ----");
    change.printSlip(leftRight("", "#" + formatMoney(request.cents) + "#"));
    printWords(change, amountInWords(request.cents, state.settings.currency));
    change.printSlip(fitColumns("a " + (request.payee.empty() ? std::string("----") : request.payee)));
    // The month indexes kMonths from zero, so the date must already be a valid one, as readDate
    // gives: month 3 picks entry 2, "março".
    change.printSlip(fitColumns(request.city + ", " + std::to_string(request.date.day) + " de " +
                                kMonths[static_cast<std::size_t>(request.date.month - 1)] + " de " +
                                std::to_string(request.date.year)));
    if (!request.note.empty()) {
        change.printSlip(fitColumns(request.note));
    }
    change.printSlip(cmc7Line(lastChequeIdentity(state)));
    return CallResult::success();
}

CallResult prepareEndorsement(Change& change, const EndorsementPosition& position) {
    DeviceState& state = change.write(RowGroup::Device);
    // An endorsement already prepared may be prepared again, which replaces its position and
    // restarts its line count; any other open document refuses it.
    if (state.document != OpenDocument::None && !state.cheque.endorsementReady) {
        return CallResult::failure(ExecutionCode::InvalidForDocument);
    }
    state.cheque.endorsementReady = true;
    state.cheque.line = position.line;
    state.cheque.column = position.column;
    state.cheque.orientation = position.orientation;
    state.cheque.endorsementLines = 0;
    // Occupies the document slot until ejection, so print here is refused in the meantime.
    state.document = OpenDocument::ChequeOrAuthentication;
    state.printer.station = Station::Cheque;
    state.printer.chequeSensors = bitOf(PrinterFlag::AwaitingInsertion);
    return CallResult::success();
}

CallResult printEndorsement(Change& change, const std::string& text) {
    DeviceState& state = change.write(RowGroup::Device);
    if (!state.cheque.endorsementReady) {
        return CallResult::failure(ExecutionCode::InvalidForState);
    }
    // The heading goes out once per endorsement, as the count is zero only until the first line is
    // printed.
    if (state.cheque.endorsementLines == 0) {
        change.printSlip("---- ENDOSSO linha " + std::to_string(state.cheque.line) + " coluna " +
                         std::to_string(state.cheque.column) + " ----");
    }
    // The indent stops at 40 characters: column 55 is stored and shown in the heading as 55, but
    // indents by 40.
    const std::string indent(static_cast<std::size_t>(std::min(state.cheque.column, 40)), ' ');
    for (const auto& line : renderFreeLine(text)) {
        change.printSlip(fitColumns(indent + line));
        ++state.cheque.endorsementLines;
    }
    state.printer.chequeSensors = 0;
    return CallResult::success();
}

CallResult ejectEndorsement(Change& change) {
    DeviceState& state = change.write(RowGroup::Device);
    if (!state.cheque.endorsementReady) {
        return CallResult::failure(ExecutionCode::InvalidForState);
    }
    state.cheque.endorsementReady = false;
    state.document = OpenDocument::None;
    state.printer.station = Station::Receipt;
    state.printer.chequeSensors = 0;
    return CallResult::success();
}

// Tests the flag itself before printing the notice, so nothing is printed when no endorsement is
// waiting; the ejection then passes the same test.
CallResult cancel(Change& change) {
    if (!change.state.cheque.endorsementReady) {
        return CallResult::failure(ExecutionCode::InvalidForState);
    }
    change.printSlip("---- ENDOSSO CANCELADO ----");
    return ejectEndorsement(change);
}

ChequeIdentity lastChequeIdentity(const DeviceState& state) {
    ChequeIdentity identity;
    identity.bank = state.cheque.lastBank;
    // The CMC-7 has six digits for the number, so it wraps: 1,234,567 cheques give 234567. Zero,
    // whether from no cheque yet or from an exact million, becomes 1.
    identity.number = std::max<std::int64_t>(1, state.cheque.chequesPrinted % 1'000'000);
    return identity;
}

CallResult endorse(Change& change, const EndorsementPosition& position, const std::string& text) {
    if (auto prepared = prepareEndorsement(change, position); !prepared.ok()) {
        return prepared;
    }
    if (auto printed = printEndorsement(change, text); !printed.ok()) {
        return printed;
    }
    return ejectEndorsement(change);
}

}  // namespace zavro::emu::cheque
