#include "StateReport.h"

#include <string_view>

#include "model/DecimalText.h"
#include "model/OpenDocument.h"
#include "runtime/device/FiscalWord.h"
#include "runtime/device/HexDigits.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::tool {

namespace {

std::string_view documentName(OpenDocument document) {
    const OpenDocumentNames* names = findOpenDocument(static_cast<std::int64_t>(document));
    return names != nullptr ? names->words : "unknown";
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

std::string describeState(const DeviceState& state) {
    const PrinterCondition& p = state.printer;
    std::string out;
    out += "printer word " + hex4(p.word()) + "  fiscal word " + hex4(fiscalWord(state, false)) + "\n";
    out += "  offline: " + yesNo(p.offline) + "  print error: " + yesNo(p.printError) +
           "  cover open: " + yesNo(p.coverOpen) + "  drawer open: " + yesNo(p.drawerOpen) + "\n";
    out += "  paper out: " + yesNo(p.paperOut) + "  paper low: " + yesNo(p.paperLow) +
           "  link broken: " + yesNo(p.linkBroken) + "\n";
    out += "fiscal day: " +
           std::string(state.day.open ? "open since " + formatDateTime(state.day.openedAt) : "closed") + "\n";
    out += "open document: " + std::string(documentName(state.document)) + "\n";
    if (state.receipt) {
        out += "  items: " + std::to_string(state.receipt->items.size()) +
               "  total: " + formatMoney(state.receipt->totalCents()) +
               "  paid: " + formatMoney(state.receipt->paidCents()) + "\n";
    }
    const DayTotals& totals = state.day.totals;
    out += "day: gross " + formatMoney(totals.grossCents) + "  cancelled " +
           formatMoney(totals.cancelledCents) + "  discounts " + formatMoney(totals.discountCents) +
           "  surcharges " + formatMoney(totals.surchargeCents) + "  change " +
           formatMoney(totals.changeCents) + "\n";
    out += "counters:";
    for (const auto& field : counterFields()) {
        out += std::string(" ") + field.name + "=" +
               (std::string(field.name) == "GT" ? formatMoney(state.counters.*field.member)
                                                : zeroPadded(state.counters.*field.member, 6));
    }
    out += "\nfiscal memory records: " + std::to_string(state.fiscalMemoryRecords) + "\n";
    return out;
}

}  // namespace zavro::emu::tool
