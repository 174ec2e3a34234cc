/*
 * Writes the printer's state as text for the terminal: the condition and status words, the clock
 * and fiscal day, the open document, then the day's totals and counters. Each block is built by
 * its own function from the same DeviceState and ends with a newline, so describeState only joins
 * them. Nothing here changes the state.
 */
#include "StateReport.h"

#include <string_view>

#include "DayOutlook.h"
#include "model/DecimalText.h"
#include "model/OpenDocument.h"
#include "model/PrinterClock.h"
#include "runtime/device/ClockSetting.h"
#include "runtime/device/FiscalWord.h"
#include "runtime/device/HexDigits.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::tool {

namespace {

std::string_view documentName(OpenDocument document) {
    // The state's value is looked up as a number; one missing from the table gives null and is
    // shown as "desconhecido" rather than dereferenced.
    const OpenDocumentNames* names = findOpenDocument(static_cast<std::int64_t>(document));
    return names != nullptr ? names->words : "desconhecido";
}

std::string yesNo(bool value) {
    return value ? "sim" : "não";
}

std::string printerLines(const DeviceState& state) {
    const PrinterCondition& p = state.printer;
    return "palavra da impressora " + hex4(p.word()) + "  palavra fiscal " + hex4(fiscalWord(state, false)) +
           "\n  off-line: " + yesNo(p.offline) + "  erro de impressão: " + yesNo(p.printError) +
           "  tampa aberta: " + yesNo(p.coverOpen) + "  gaveta aberta: " + yesNo(p.drawerOpen) +
           "\n  sem papel: " + yesNo(p.paperOut) + "  pouco papel: " + yesNo(p.paperLow) +
           "  cabo desligado: " + yesNo(p.linkBroken) + "\n";
}

// The clock, the day and whether only its Z may be issued now, and when the next day may open.
std::string dayLines(const DeviceState& state, std::time_t printerNow) {
    std::string out = "relógio da impressora: " + clockText(printerNow) + "\n";
    out += "dia fiscal: " +
           (state.day.open ? "aberto desde " + formatDateTime(state.day.openedAt) : std::string("fechado")) +
           "\n";
    // dayOutlook makes the same test with the same time, so this line and the outlook below cannot
    // disagree about a pending Z.
    const bool pending = reductionPending(state, printerNow);
    out += "redução Z pendente: " +
           (pending ? "sim (o relógio já passou do dia " + formatCalendarDay(movementDay(state.day)) + ")"
                    : std::string("não")) +
           "\n";
    return out + "próximo dia fiscal: " + dayOutlook(state, printerNow) + "\n";
}

std::string documentLines(const DeviceState& state) {
    std::string out = "documento aberto: " + std::string(documentName(state.document)) + "\n";
    // The items and amounts are shown only while the state holds a receipt; other documents get
    // just their name.
    if (state.receipt) {
        out += "  itens: " + std::to_string(state.receipt->items.size()) +
               "  total: " + formatMoney(state.receipt->totalCents()) +
               "  pago: " + formatMoney(state.receipt->paidCents()) + "\n";
    }
    return out;
}

std::string figureLines(const DeviceState& state) {
    const DayTotals& totals = state.day.totals;
    std::string out = "dia: bruto " + formatMoney(totals.grossCents) + "  cancelado " +
                      formatMoney(totals.cancelledCents) + "  descontos " +
                      formatMoney(totals.discountCents) + "  acréscimos " +
                      formatMoney(totals.surchargeCents) + "  líquido " + formatMoney(totals.netCents()) +
                      "  troco " + formatMoney(totals.changeCents) + "\n";
    out += "contadores:";
    // The counters come from the shared table of names and member pointers, so one added there
    // appears here without a change.
    for (const auto& field : counterFields()) {
        // GT is an amount and is shown as money; the others are counts, padded to six digits.
        // Wrapping the name in std::string compares its text, not its address.
        out += std::string(" ") + field.name + "=" +
               (std::string(field.name) == "GT" ? formatMoney(state.counters.*field.member)
                                                : zeroPadded(state.counters.*field.member, 6));
    }
    return out + "\nregistros da memória fiscal: " + std::to_string(state.fiscalMemoryRecords) + "\n";
}

}  // namespace

std::string describeState(const DeviceState& state, std::time_t printerNow) {
    return printerLines(state) + dayLines(state, printerNow) + documentLines(state) + figureLines(state);
}

}  // namespace zavro::emu::tool
