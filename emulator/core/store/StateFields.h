// The device state's single values, each with the key of its row in the store. The store reads,
// writes and compares them through these lists, so a field is named here once.
#pragma once

#include "model/DeviceState.h"
#include "model/TotalKeys.h"

namespace zavro::emu {

// The printer's time zone, seconds east of UTC; a store made before it was kept lacks the row.
inline constexpr const char* kZoneSettingKey = "clock.zone";

// Calls visit(key, get) for every single setting; get(state) gives the field of a (const) state.
template <class Visit>
void forEachSetting(Visit&& visit) {
    // The getter takes the state as auto& and returns auto&, so one lambda serves both ways:
    // saving reads a const field through it, loading assigns to the field. Without the -> auto& it
    // would return a copy, and a load could not assign through it.
    visit(
        "app.name", [](auto& s) -> auto& { return s.settings.applicationName; });
    // The order of the calls does not matter to the file, since a save sorts the rows by key
    // before comparing them. Keys must be unique within their table: a second row with the same
    // key would find no partner in the comparison and be written at each settings save.
    visit(
        "app.version", [](auto& s) -> auto& { return s.settings.applicationVersion; });
    visit(
        "barcode.symbology", [](auto& s) -> auto& { return s.settings.messageBarcode.symbology; });
    // Each part of the barcode has a row of its own. When only the width changes, the save finds
    // one differing row and updates barcode.width alone.
    visit(
        "barcode.width", [](auto& s) -> auto& { return s.settings.messageBarcode.moduleWidth; });
    visit(
        "barcode.height", [](auto& s) -> auto& { return s.settings.messageBarcode.heightDots; });
    visit(
        "barcode.position", [](auto& s) -> auto& { return s.settings.messageBarcode.textPosition; });
    visit(
        "barcode.font", [](auto& s) -> auto& { return s.settings.messageBarcode.textFont; });
    visit(
        "barcode.enabled", [](auto& s) -> auto& { return s.settings.messageBarcode.enabled; });
    visit(
        "last_port", [](auto& s) -> auto& { return s.settings.lastPort; });
    visit(
        "printer_speed", [](auto& s) -> auto& { return s.settings.printerSpeed; });
    // A row the file lacks leaves the field at its factory value, because a load starts from the
    // factory state and assigns only the keys it finds. A setting added to this list therefore
    // needs no change to existing files.
    visit(
        "ecf_number", [](auto& s) -> auto& { return s.settings.ecfNumber; });
    visit(
        "store_number", [](auto& s) -> auto& { return s.settings.storeNumber; });
    visit(
        "currency", [](auto& s) -> auto& { return s.settings.currencySymbol; });
    visit(
        "operator", [](auto& s) -> auto& { return s.settings.operatorName; });
    visit(
        "cash_desk", [](auto& s) -> auto& { return s.settings.cashDesk; });
    visit(
        "paper_cut", [](auto& s) -> auto& { return s.settings.paperCut; });
    visit(
        "daylight_saving", [](auto& s) -> auto& { return s.settings.daylightSaving; });
    // Kept apart from the zone below: after a load only zoneOffsetSeconds is handed to
    // usePrinterZone.
    visit(
        "clock.offset", [](auto& s) -> auto& { return s.settings.clockOffsetSeconds; });
    // The key is a shared constant because loading also looks it up by itself: when the row is
    // absent, the computer's zone offset is used and not the factory value.
    visit(
        kZoneSettingKey, [](auto& s) -> auto& { return s.settings.zoneOffsetSeconds; });
    visit(
        "document_spacing", [](auto& s) -> auto& { return s.settings.documentSpacing; });
    visit(
        "line_spacing", [](auto& s) -> auto& { return s.settings.lineSpacing; });
    visit(
        "logo.hex", [](auto& s) -> auto& { return s.settings.logoHex; });
    visit(
        "logo.quality", [](auto& s) -> auto& { return s.settings.logoQuality; });
    // Has its own row, so switching the flag leaves the logo.hex and logo.quality rows untouched.
    visit(
        "logo.enabled", [](auto& s) -> auto& { return s.settings.logoEnabled; });
    // A std::string field is passed to SQLite as a view into the state, without a copy, so the
    // state must stay unchanged until the save is over.
    visit(
        "company.name", [](auto& s) -> auto& { return s.settings.company.name; });
    visit(
        "company.street", [](auto& s) -> auto& { return s.settings.company.street; });
    visit(
        "company.number", [](auto& s) -> auto& { return s.settings.company.number; });
    visit(
        "company.complement", [](auto& s) -> auto& { return s.settings.company.complement; });
    visit(
        "company.district", [](auto& s) -> auto& { return s.settings.company.district; });
    visit(
        "company.city", [](auto& s) -> auto& { return s.settings.company.city; });
    visit(
        "company.postal_code", [](auto& s) -> auto& { return s.settings.company.postalCode; });
    visit(
        "company.state", [](auto& s) -> auto& { return s.settings.company.state; });
    visit(
        "company.phone", [](auto& s) -> auto& { return s.settings.company.phone; });
    visit(
        "company.fax", [](auto& s) -> auto& { return s.settings.company.fax; });
    visit(
        "company.contact", [](auto& s) -> auto& { return s.settings.company.contact; });
    visit(
        "currency.singular", [](auto& s) -> auto& { return s.settings.currency.singular; });
    visit(
        "currency.plural", [](auto& s) -> auto& { return s.settings.currency.plural; });
    visit(
        "log.folder", [](auto& s) -> auto& { return s.settings.logFolder; });
    visit(
        "log.enabled", [](auto& s) -> auto& { return s.settings.logEnabled; });
}

// The printer's condition, the day's flags and what its stations remember, one key each. The
// customer display is a class of its own and is stored by the store apart.
template <class Visit>
void forEachDeviceValue(Visit&& visit) {
    // Flags and enumerations are stored as their integer value, a flag as 0 or 1. Renumbering an
    // enumeration kept here would change the meaning of rows already in a file.
    visit(
        "printer.offline", [](auto& s) -> auto& { return s.printer.offline; });
    visit(
        "printer.print_error", [](auto& s) -> auto& { return s.printer.printError; });
    visit(
        "printer.cover_open", [](auto& s) -> auto& { return s.printer.coverOpen; });
    visit(
        "printer.drawer_open", [](auto& s) -> auto& { return s.printer.drawerOpen; });
    visit(
        "printer.paper_out", [](auto& s) -> auto& { return s.printer.paperOut; });
    visit(
        "printer.paper_low", [](auto& s) -> auto& { return s.printer.paperLow; });
    visit(
        "printer.link_broken", [](auto& s) -> auto& { return s.printer.linkBroken; });
    visit(
        "printer.station", [](auto& s) -> auto& { return s.printer.station; });
    visit(
        "printer.cheque_sensors", [](auto& s) -> auto& { return s.printer.chequeSensors; });
    visit(
        "day.open", [](auto& s) -> auto& { return s.day.open; });
    visit(
        "day.opened_at", [](auto& s) -> auto& { return s.day.openedAt; });
    // The key and the field's name differ here. The key belongs to the file, so the field can be
    // renamed freely, but with a changed key the old row would no longer be found and the factory
    // value would stay.
    visit(
        "day.last_z_at", [](auto& s) -> auto& { return s.day.lastReductionAt; });
    visit(
        "day.last_movement", [](auto& s) -> auto& { return s.day.lastMovementDay; });
    // slips.end sorts before "slot.", because i comes before o, so it lies outside the key range
    // that saving the document slots reads from this same table.
    visit(
        "slips.end", [](auto& s) -> auto& { return s.slipsEnd; });
    // This is one plain value. The documents held in the slots are named by separate slot.* rows
    // of the same table, and their contents come from the ledger.
    visit(
        "document", [](auto& s) -> auto& { return s.document; });
    visit(
        "document.latest_id", [](auto& s) -> auto& { return s.latestDocumentId; });
    visit(
        "intervention", [](auto& s) -> auto& { return s.technicalIntervention; });
    visit(
        "last_receipt.cancellable", [](auto& s) -> auto& { return s.lastReceipt.cancellable; });
    visit(
        "last_receipt.coo", [](auto& s) -> auto& { return s.lastReceipt.coo; });
    visit(
        "last_receipt.ccf", [](auto& s) -> auto& { return s.lastReceipt.ccf; });
    visit(
        "last_receipt.total", [](auto& s) -> auto& { return s.lastReceipt.totalCents; });
    visit(
        "last_receipt.last_printed", [](auto& s) -> auto& { return s.lastReceipt.lastPrinted; });
    // Does not begin with "slot.", unlike slot.closed_nonfiscal, so this row is saved with the
    // device values and not with the slots.
    visit(
        "closed_nonfiscal.last_printed", [](auto& s) -> auto& { return s.closedNonFiscalPrinted; });
    visit(
        "voucher.issued", [](auto& s) -> auto& { return s.voucher.issued; });
    visit(
        "voucher.coo", [](auto& s) -> auto& { return s.voucher.coo; });
    visit(
        "voucher.latest_coo", [](auto& s) -> auto& { return s.voucher.latestCoo; });
    visit(
        "voucher.receipt_coo", [](auto& s) -> auto& { return s.voucher.receiptCoo; });
    visit(
        "voucher.method", [](auto& s) -> auto& { return s.voucher.method; });
    visit(
        "voucher.cents", [](auto& s) -> auto& { return s.voucher.cents; });
    visit(
        "voucher.instalments", [](auto& s) -> auto& { return s.voucher.instalments; });
    visit(
        "voucher.instalments_printed", [](auto& s) -> auto& { return s.voucher.instalmentsPrinted; });
    visit(
        "voucher.copy", [](auto& s) -> auto& { return s.voucher.copyPrinted; });
    visit(
        "voucher.reprinted", [](auto& s) -> auto& { return s.voucher.reprinted; });
    visit(
        "voucher.reversed", [](auto& s) -> auto& { return s.voucher.reversed; });
    visit(
        "report.open", [](auto& s) -> auto& { return s.openReport; });
    visit(
        "last_document.kind", [](auto& s) -> auto& { return s.lastDocument.kind; });
    visit(
        "last_document.coo", [](auto& s) -> auto& { return s.lastDocument.coo; });
    visit(
        "last_document.at", [](auto& s) -> auto& { return s.lastDocument.at; });
    visit(
        "authentication.coo", [](auto& s) -> auto& { return s.authentication.documentCoo; });
    visit(
        "authentication.printed", [](auto& s) -> auto& { return s.authentication.printed; });
    visit(
        "authentication.text", [](auto& s) -> auto& { return s.authentication.lastText; });
    visit(
        "cheque.endorsement", [](auto& s) -> auto& { return s.cheque.endorsementReady; });
    visit(
        "cheque.line", [](auto& s) -> auto& { return s.cheque.line; });
    visit(
        "cheque.column", [](auto& s) -> auto& { return s.cheque.column; });
    visit(
        "cheque.orientation", [](auto& s) -> auto& { return s.cheque.orientation; });
    visit(
        "cheque.endorsement_lines", [](auto& s) -> auto& { return s.cheque.endorsementLines; });
    visit(
        "cheque.printed", [](auto& s) -> auto& { return s.cheque.chequesPrinted; });
    // Keys added to this list must not begin with "display." or "slot.", since the device table
    // also holds the customer display's rows and the document slots under those prefixes.
    visit(
        "cheque.last_bank", [](auto& s) -> auto& { return s.cheque.lastBank; });
}

// The rows of the totals table that are single amounts: the day's totals, and when the printer last
// printed, which moves with the printed lines (so a print writes no other page for it). Those by tax
// rate and by totalizer have a row each. The GT is a counter.
template <class Visit>
void forEachTotal(Visit&& visit) {
    // The key constants are passed as bare pointers through data(), so the text behind each one
    // must end with a null character for the visitors to compare it and make strings of it.
    visit(
        total::kPrintedAt.data(), [](auto& s) -> auto& { return s.lastPrintedAt; });
    // Fields in this list have to be castable to a 64-bit integer: the write of moved totals casts
    // them directly, where a std::string would not compile.
    visit(
        total::kGross.data(), [](auto& s) -> auto& { return s.day.totals.grossCents; });
    visit(
        total::kCancelled.data(), [](auto& s) -> auto& { return s.day.totals.cancelledCents; });
    visit(
        total::kDiscount.data(), [](auto& s) -> auto& { return s.day.totals.discountCents; });
    visit(
        total::kSurcharge.data(), [](auto& s) -> auto& { return s.day.totals.surchargeCents; });
    visit(
        total::kChange.data(), [](auto& s) -> auto& { return s.day.totals.changeCents; });
    // A key here must not be one that SplitTotalKey::parse accepts. Loading would otherwise also
    // put the value in a slot by tax rate or totalizer, and the write of moved totals would give
    // it two rows.
    visit(
        total::kItemsSold.data(), [](auto& s) -> auto& { return s.day.totals.itemsSold; });
    visit(
        total::kLinesTotal.data(), [](auto& s) -> auto& { return s.day.totals.lines.total; });
    visit(
        total::kLinesReports.data(), [](auto& s) -> auto& { return s.day.totals.lines.managementReports; });
    visit(
        total::kLinesVouchers.data(), [](auto& s) -> auto& { return s.day.totals.lines.vouchers; });
    visit(
        total::kLinesSales.data(), [](auto& s) -> auto& { return s.day.totals.lines.sales; });
    visit(
        total::kLinesPayments.data(), [](auto& s) -> auto& { return s.day.totals.lines.payments; });
}

}  // namespace zavro::emu
