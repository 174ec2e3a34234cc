/*
 * Carries out the day opening, the X reading and the Z reduction on a Change, and builds the text
 * lines these reports share. Each command obtains the state through change.write with the row
 * groups it touches, checks its preconditions, and only then alters fields, issues the document
 * and prints. Counters rise before printing, because the printed lines and the Z's record read
 * them from the state. The Z leaves behind a closed day holding two dates, which the next openDay
 * reads to decide whether the clock allows a new day.
 */
#include "runtime/reports/ReportCommands.h"

#include <ctime>

#include "model/ClockDigits.h"
#include "model/DecimalText.h"
#include "model/PrinterClock.h"
#include "model/SplitTotalKey.h"
#include "model/TotalKeys.h"
#include "runtime/paper/DocumentTape.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::report {

namespace {

// Guard shared by the three commands, so that a report cannot land in the middle of another
// document.
CallResult requireNoDocument(const DeviceState& state) {
    return state.document == OpenDocument::None ? CallResult::success()
                                                : CallResult::failure(ExecutionCode::InvalidForDocument);
}

void printTotals(Change& change, const DeviceState& state) {
    // The vector is a temporary that lives for the whole loop, so its lines can be moved out
    // instead of copied.
    for (auto& line : xReadingLines(state)) {
        change.print(std::move(line));
    }
}

}  // namespace

// Reads the state without changing it, so it can run outside a command. The X and the Z both print
// these lines through printTotals, which keeps their figures alike.
std::vector<std::string> xReadingLines(const DeviceState& state) {
    const DayTotals& totals = state.day.totals;
    std::vector<std::string> lines{
        leftRight("VENDA BRUTA DIARIA", formatMoney(totals.grossCents)),
        leftRight("CANCELAMENTOS", formatMoney(totals.cancelledCents)),
        leftRight("DESCONTOS", formatMoney(totals.discountCents)),
        leftRight("ACRESCIMOS", formatMoney(totals.surchargeCents)),
        leftRight("VENDA LIQUIDA", formatMoney(totals.netCents())),
        leftRight("TROCO", formatMoney(totals.changeCents)),
        leftRight("GRANDE TOTAL", formatMoney(state.counters.grandTotalCents)),
    };
    for (const auto& [rate, cents] : totals.byTaxRateCents) {
        const TaxRate* known = state.settings.findTaxRate(rate);
        // A rate missing from the settings table is printed under its raw id, so its amount is not
        // lost from the reading.
        lines.push_back(leftRight("  ALIQUOTA " + (known ? taxRateLabel(*known) : rate), formatMoney(cents)));
    }
    // The counters come from a table of member pointers, so one added there appears here without
    // an edit. GT is skipped because it already stands above as money, under GRANDE TOTAL.
    for (const auto& field : counterFields()) {
        if (std::string(field.name) != "GT") {
            lines.push_back(leftRight(std::string("  CONTADOR ") + field.name,
                                      zeroPadded(state.counters.*field.member, 6)));
        }
    }
    return lines;
}

// Amounts are cents padded with zeros, without separators: 12345 becomes "00000000012345". The
// date is the movement day and only the time comes from reducedAt, substr(11) cutting off
// "DD/MM/YYYY " before it. A Z made after midnight thus shows the day it closed beside the hour it
// was made.
std::string fiscalMemoryLine(const FiscalMemoryRecord& record) {
    return "CRZ:" + zeroPadded(record.crz, 4) + " COO:" + zeroPadded(record.coo, 6) +
           " DATA:" + formatCalendarDay(movementDay(record)) + " " +
           formatDateTime(record.reducedAt).substr(11) + " VB:" + zeroPadded(record.grossCents, 14) +
           " CANC:" + zeroPadded(record.cancelledCents, 14) +
           " DESC:" + zeroPadded(record.discountCents, 14) +
           " ACRE:" + zeroPadded(record.surchargeCents, 14) + " VL:" + zeroPadded(record.netCents, 14) +
           " GT:" + zeroPadded(record.grandTotalCents, 18);
}

namespace {

// What a Z keeps of its day's totalizers: net sales by rate, the adjustments and cancellations, and
// each non-fiscal totalizer.
std::vector<std::pair<std::string, std::int64_t>> partialTotalizers(const DayTotals& totals) {
    std::vector<std::pair<std::string, std::int64_t>> partials;
    for (const auto& [rate, cents] : totals.byTaxRateCents) {
        partials.emplace_back(total::SplitTotalKey::taxRate(rate).text(), cents);
    }
    // These three are kept even at zero, whereas rates and non-fiscal totalizers appear only where
    // the day has an entry for them.
    partials.emplace_back("cancelled", totals.cancelledCents);
    partials.emplace_back("discount", totals.discountCents);
    partials.emplace_back("surcharge", totals.surchargeCents);
    for (const auto& [index, cents] : totals.byTotalizerCents) {
        partials.emplace_back(total::SplitTotalKey::totalizer(index).text(), cents);
    }
    return partials;
}

}  // namespace

// The first check that fails decides the code: a day already open answers DayOpen even when the
// fiscal memory is full. No field of the day is altered until all checks have passed.
CallResult openDay(Change& change) {
    DeviceState& state = change.write(RowGroup::Device | RowGroup::Totals);
    if (state.day.open) {
        return CallResult::failure(ExecutionCode::DayOpen);
    }
    // Every day opened needs a record for the Z that closes it, so a full memory stops the opening
    // and not just the reduction.
    if (state.fiscalMemoryRecords >= kFiscalMemoryCapacity) {
        return CallResult::failure(ExecutionCode::FiscalMemoryFull);
    }
    if (auto free = requireNoDocument(state); !free.ok()) {
        return free;
    }
    // A clock behind the last document must be put right before anything else.
    if (change.now < lastIssuedAt(state)) {
        return CallResult::failure(ExecutionCode::DateOutOfRange);
    }
    // One reduction a date: the day cannot open again on (or, clock set back, before) the
    // movement date of the last Z.
    if (state.counters.crz > 0 && calendarDay(change.now) <= lastMovementDay(state.day)) {
        // If the last Z closed the 16th, an opening on the 16th is refused and one on the 17th
        // passes, even when that Z was printed on the 17th after midnight. Before the first
        // reduction there is no date to compare.
        return CallResult::failure(ExecutionCode::DayOpeningRefused);
    }
    // Starting from a fresh FiscalDay drops the previous day's totals. The two dates of the last Z
    // must be copied over before state.day is replaced, or the date check above would have nothing
    // to go by next time.
    FiscalDay opened;
    opened.open = true;
    opened.openedAt = change.now;
    opened.lastReductionAt = state.day.lastReductionAt;
    opened.lastMovementDay = lastMovementDay(state.day);
    state.day = std::move(opened);
    change.issue(IssuedKind::DayOpening);
    // A piece of its own, ruled off like every document, though it takes no COO.
    change.print(separator('='));
    change.print(leftRight("ABERTURA DO DIA", formatDateTime(change.now)));
    printDocumentEnd(change);
    return CallResult::success();
}

// Does not ask for an open day and leaves the day's totals as they are; only counters move.
CallResult xReading(Change& change) {
    DeviceState& state = change.write(RowGroup::Device);
    if (auto free = requireNoDocument(state); !free.ok()) {
        return free;
    }
    change.addToCounter(&Counters::coo);
    change.addToCounter(&Counters::gnf);
    change.addToCounter(&Counters::lx);
    change.issue(IssuedKind::XReading);
    printDocumentHeader(change, "LEITURA X");
    printTotals(change, state);
    printDocumentFooter(change);
    return CallResult::success();
}

CallResult zReduction(Change& change, std::int64_t& crz) {
    DeviceState& state = change.write(RowGroup::Device | RowGroup::Totals);
    if (auto free = requireNoDocument(state); !free.ok()) {
        return free;
    }
    if (!state.day.open) {
        return CallResult::failure(ExecutionCode::DayClosed);
    }
    if (state.fiscalMemoryRecords >= kFiscalMemoryCapacity) {
        return CallResult::failure(ExecutionCode::FiscalMemoryFull);
    }
    // Raised before the record is built, so the record and the paper carry the Z's own numbers:
    // after reduction 7, this one is stored as 8.
    change.addToCounter(&Counters::coo);
    change.addToCounter(&Counters::crz);
    change.issue(IssuedKind::ZReduction);
    // The Z belongs to the day it closes, even when made after midnight.
    const std::int64_t day = movementDay(state.day);
    // This is a reference into state.day, so the record, the partials and the printing must all be
    // done before the day is replaced below.
    const DayTotals& totals = state.day.totals;
    // Filled by position: the values must keep the order of the fields in FiscalMemoryRecord.
    change.reduction = FiscalMemoryRecord{state.counters.crz,
                                          state.counters.coo,
                                          change.now,
                                          totals.grossCents,
                                          totals.cancelledCents,
                                          totals.discountCents,
                                          totals.surchargeCents,
                                          totals.netCents(),
                                          state.counters.grandTotalCents,
                                          day};
    change.reductionTotalizers = partialTotalizers(totals);
    printDocumentHeader(change, "REDUCAO Z");
    change.print(leftRight("DATA DO MOVIMENTO", formatCalendarDay(day)));
    printTotals(change, state);
    printDocumentFooter(change);
    // The fresh day discards the totals and is no longer open; the two dates are what openDay
    // compares the clock with.
    FiscalDay closed;
    closed.lastReductionAt = change.now;
    closed.lastMovementDay = day;
    state.day = std::move(closed);
    state.lastReceipt.cancellable = false;  // a receipt of a closed day can no longer be cancelled
    crz = state.counters.crz;
    return CallResult::success();
}

}  // namespace zavro::emu::report
