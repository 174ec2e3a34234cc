/*
 * Flattens the voucher, the open report, the last document, the authentication, the cheque station
 * and the customer display into one set of dotted keys, and rebuilds them from it. Each encode
 * helper has a decode twin that must use the same key strings, since nothing else ties the two
 * together. The prefixes keep like-named fields apart: voucher.coo, last_document.coo and
 * authentication.coo sit side by side in the same text.
 */
#include "StationCodec.h"

namespace zavro::emu {

namespace {

// The keys are the stored format and need not match the field names: voucher.copy holds
// copyPrinted. After a rename here, text saved earlier would no longer supply the field.
void encodeVoucher(KeyValueText& out, const Voucher& voucher) {
    out.set("voucher.issued", voucher.issued);
    out.set("voucher.coo", voucher.coo);
    out.set("voucher.latest_coo", voucher.latestCoo);
    out.set("voucher.receipt_coo", voucher.receiptCoo);
    out.set("voucher.method", voucher.method);
    out.set("voucher.cents", voucher.cents);
    out.set("voucher.instalments", voucher.instalments);
    out.set("voucher.instalments_printed", voucher.instalmentsPrinted);
    out.set("voucher.copy", voucher.copyPrinted);
    out.set("voucher.reprinted", voucher.reprinted);
    out.set("voucher.reversed", voucher.reversed);
}

Voucher decodeVoucher(const KeyValueText& in) {
    Voucher voucher;
    voucher.issued = in.flag("voucher.issued");
    voucher.coo = in.integer("voucher.coo");
    voucher.latestCoo = in.integer("voucher.latest_coo");
    voucher.receiptCoo = in.integer("voucher.receipt_coo");
    voucher.method = in.number("voucher.method");
    voucher.cents = in.integer("voucher.cents");
    // Text without this key reads as 1 instalment, not 0.
    voucher.instalments = in.number("voucher.instalments", 1);
    voucher.instalmentsPrinted = in.number("voucher.instalments_printed");
    voucher.copyPrinted = in.flag("voucher.copy");
    voucher.reprinted = in.flag("voucher.reprinted");
    voucher.reversed = in.flag("voucher.reversed");
    return voucher;
}

void encodeCheque(KeyValueText& out, const ChequeStation& cheque) {
    out.set("cheque.endorsement", cheque.endorsementReady);
    out.set("cheque.line", cheque.line);
    out.set("cheque.column", cheque.column);
    out.set("cheque.orientation", cheque.orientation);
    out.set("cheque.endorsement_lines", cheque.endorsementLines);
    out.set("cheque.printed", cheque.chequesPrinted);
    out.set("cheque.last_bank", cheque.lastBank);
}

ChequeStation decodeCheque(const KeyValueText& in) {
    ChequeStation cheque;
    cheque.endorsementReady = in.flag("cheque.endorsement");
    cheque.line = in.number("cheque.line");
    cheque.column = in.number("cheque.column");
    cheque.orientation = in.number("cheque.orientation");
    cheque.endorsementLines = in.number("cheque.endorsement_lines");
    cheque.chequesPrinted = in.integer("cheque.printed");
    // As with the voucher's instalments, the fallback is 1 rather than zero.
    cheque.lastBank = in.number("cheque.last_bank", 1);
    return cheque;
}

void encodeDisplay(KeyValueText& out, const CustomerDisplay& display) {
    out.set("display.on", display.on());
    out.set("display.row0", display.text(0));
    out.set("display.row1", display.text(1));
    out.set("display.cursor_row", display.row());
    out.set("display.cursor_column", display.column());
    out.set("display.cursor_style", display.cursorStyle());
    out.set("display.brightness", display.brightness());
    out.set("display.cursor_visible", display.cursorVisible());
    out.set("display.cursor_blinks", display.cursorBlinks());
}

CustomerDisplay decodeDisplay(const KeyValueText& in) {
    CustomerDisplay display;
    // The fallbacks are read from the newly built display, so a missing key keeps the setting it
    // was constructed with.
    display.configure(in.number("display.brightness", display.brightness()),
                      in.flag("display.cursor_visible", display.cursorVisible()),
                      in.flag("display.cursor_blinks", display.cursorBlinks()));
    display.restore(in.flag("display.on", true), {in.text("display.row0"), in.text("display.row1")},
                    in.number("display.cursor_row"), in.number("display.cursor_column"));
    // restore() is given no cursor style, so the style goes in last through moveCursor(), with the
    // row and column the display reports after the restore.
    display.moveCursor(display.row(), display.column(), in.number("display.cursor_style"));
    return display;
}

}  // namespace

KeyValueText encodeStations(const DeviceState& state) {
    KeyValueText out;
    encodeVoucher(out, state.voucher);
    out.set("report.open", state.openReport);
    out.set("last_document.kind", state.lastDocument.kind);
    out.set("last_document.coo", state.lastDocument.coo);
    // time_t has no fixed width across platforms; the stored number is always 64 bits wide, and
    // decodeStations casts it back.
    out.set("last_document.at", static_cast<std::int64_t>(state.lastDocument.at));
    out.set("authentication.coo", state.authentication.documentCoo);
    out.set("authentication.printed", state.authentication.printed);
    out.set("authentication.text", state.authentication.lastText);
    encodeCheque(out, state.cheque);
    encodeDisplay(out, state.display);
    return out;
}

// Replaces these six parts of the state outright, so no earlier value of theirs survives; the rest
// of the state is left as it was.
void decodeStations(const KeyValueText& in, DeviceState& state) {
    state.voucher = decodeVoucher(in);
    state.openReport = in.number("report.open");
    state.lastDocument = {in.text("last_document.kind"), in.integer("last_document.coo"),
                          static_cast<std::time_t>(in.integer("last_document.at"))};
    // Filled by position, as is lastDocument above: the order must follow the members'
    // declaration, not the key names.
    state.authentication = {in.integer("authentication.coo"), in.number("authentication.printed"),
                            in.text("authentication.text")};
    state.cheque = decodeCheque(in);
    state.display = decodeDisplay(in);
}

}  // namespace zavro::emu
