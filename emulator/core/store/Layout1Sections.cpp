/*
 * Rebuilds a whole device state from the named key=value sections of the first store layout.
 * decodeLayout1 starts from the factory state and lets the decoders write over it, so a value the
 * store lacks either keeps its factory setting or takes the plain default its decoder names. Lists
 * are read as a count plus numbered keys, and four kinds of receipt share one decoder. The
 * counters come from the caller, not from the sections. A number that cannot be read raises no
 * error; it counts as missing.
 */
#include "store/Layout1Sections.h"

#include <array>
#include <cstdlib>

#include "model/SplitTotalKey.h"
#include "store/KeyValueText.h"

namespace zavro::emu {

namespace {

// Builds the key of one field of a list element, counted from 0: prefix item, index 2 and field
// code give item.2.code. The length of the list is stored apart, under a key such as items.
std::string at(const std::string& prefix, std::size_t index, const char* field) {
    return prefix + "." + std::to_string(index) + "." + field;
}

std::string atIndex(const char* prefix, std::size_t index, const char* field) {
    return at(prefix, index, field);
}

// With no voucher keys at all this gives a voucher that is not issued, with zeros throughout
// except for a single instalment.
Voucher decodeVoucher(const KeyValueText& in) {
    Voucher voucher;
    voucher.issued = in.flag("voucher.issued");
    voucher.coo = in.integer("voucher.coo");
    voucher.latestCoo = in.integer("voucher.latest_coo");
    voucher.receiptCoo = in.integer("voucher.receipt_coo");
    voucher.method = in.number("voucher.method");
    voucher.cents = in.integer("voucher.cents");
    voucher.instalments = in.number("voucher.instalments", 1);
    voucher.instalmentsPrinted = in.number("voucher.instalments_printed");
    voucher.copyPrinted = in.flag("voucher.copy");
    voucher.reprinted = in.flag("voucher.reprinted");
    voucher.reversed = in.flag("voucher.reversed");
    return voucher;
}

ChequeStation decodeCheque(const KeyValueText& in) {
    ChequeStation cheque;
    cheque.endorsementReady = in.flag("cheque.endorsement");
    cheque.line = in.number("cheque.line");
    cheque.column = in.number("cheque.column");
    cheque.orientation = in.number("cheque.orientation");
    cheque.endorsementLines = in.number("cheque.endorsement_lines");
    cheque.chequesPrinted = in.integer("cheque.printed");
    cheque.lastBank = in.number("cheque.last_bank", 1);
    return cheque;
}

// The new display's own getters supply the fallbacks for brightness and cursor look, so absent
// keys leave it as it was constructed.
CustomerDisplay decodeDisplay(const KeyValueText& in) {
    CustomerDisplay display;
    display.configure(in.number("display.brightness", display.brightness()),
                      in.flag("display.cursor_visible", display.cursorVisible()),
                      in.flag("display.cursor_blinks", display.cursorBlinks()));
    // Without stored keys the display is on, both rows are empty and the cursor stands at row 0,
    // column 0.
    display.restore(in.flag("display.on", true), {in.text("display.row0"), in.text("display.row1")},
                    in.number("display.cursor_row"), in.number("display.cursor_column"));
    // restore is given no cursor style, so the style goes in here together with the position read
    // back from the display. This has to follow restore, or it would pass on the position from
    // before it.
    display.moveCursor(display.row(), display.column(), in.number("display.cursor_style"));
    return display;
}

// Pairs a stored key with a pointer to the CompanyData text it fills, so decodeConfiguration can
// handle the company in one loop. Another text member needs only another row in the table.
struct CompanyField {
    const char* key;
    std::string CompanyData::*member;
};

constexpr std::array kCompanyFields{
    CompanyField{"company.name", &CompanyData::name},
    CompanyField{"company.street", &CompanyData::street},
    CompanyField{"company.number", &CompanyData::number},
    CompanyField{"company.complement", &CompanyData::complement},
    CompanyField{"company.district", &CompanyData::district},
    CompanyField{"company.city", &CompanyData::city},
    CompanyField{"company.postal_code", &CompanyData::postalCode},
    CompanyField{"company.state", &CompanyData::state},
    CompanyField{"company.phone", &CompanyData::phone},
    CompanyField{"company.fax", &CompanyData::fax},
    CompanyField{"company.contact", &CompanyData::contact},
};

// Totalizers and reports replace the current lists only when their count key is present: a stored
// count of 0 empties the list, while a missing count leaves it untouched.
void decodeConfigurationTables(const KeyValueText& in, Settings& settings) {
    if (in.has("totalizers")) {
        settings.nonFiscalTotalizers.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(in.integer("totalizers")); ++i) {
            settings.nonFiscalTotalizers.push_back({in.number(atIndex("totalizer", i, "index")),
                                                    in.text(atIndex("totalizer", i, "name")),
                                                    in.flag(atIndex("totalizer", i, "monetary"))});
        }
    }
    if (in.has("reports")) {
        settings.managementReports.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(in.integer("reports")); ++i) {
            settings.managementReports.push_back(
                {in.number(atIndex("report", i, "index")), in.text(atIndex("report", i, "name"))});
        }
    }
    // This list is cleared without asking for its key first, so a section with no cheques count
    // ends with no layouts, whatever the settings held before.
    settings.chequeLayouts.clear();
    for (std::size_t i = 0; i < static_cast<std::size_t>(in.integer("cheques")); ++i) {
        settings.chequeLayouts.push_back({in.number(atIndex("cheque", i, "bank")),
                                          in.number(atIndex("cheque", i, "form")),
                                          positionsFromText(in.text(atIndex("cheque", i, "positions")))});
    }
}

// Each single value passes the current setting as its own fallback, so an absent key changes
// nothing. decodeSettings fills the same Settings object but other fields of it, so neither
// decoder undoes the other.
void decodeConfiguration(const KeyValueText& in, Settings& settings) {
    decodeConfigurationTables(in, settings);
    settings.cashDesk = in.number("cash_desk", settings.cashDesk);
    settings.paperCut = in.flag("paper_cut", settings.paperCut);
    settings.daylightSaving = in.flag("daylight_saving", settings.daylightSaving);
    settings.documentSpacing = in.number("document_spacing", settings.documentSpacing);
    settings.lineSpacing = in.number("line_spacing", settings.lineSpacing);
    settings.logoHex = in.text("logo.hex", settings.logoHex);
    settings.logoQuality = in.number("logo.quality", settings.logoQuality);
    settings.logoEnabled = in.flag("logo.enabled", settings.logoEnabled);
    for (const auto& field : kCompanyFields) {
        // The member pointer picks one string as both fallback and target: the company.city row
        // reads and writes settings.company.city.
        settings.company.*field.member = in.text(field.key, settings.company.*field.member);
    }
    settings.currency.singular = in.text("currency.singular", settings.currency.singular);
    settings.currency.plural = in.text("currency.plural", settings.currency.plural);
    settings.logFolder = in.text("log.folder", settings.logFolder);
    settings.logEnabled = in.flag("log.enabled", settings.logEnabled);
}

// Nothing here falls back to the state passed in: the voucher, cheque station and display are
// built anew and assigned whole, and a missing number such as report.open becomes 0.
void decodeStations(const KeyValueText& in, DeviceState& state) {
    state.voucher = decodeVoucher(in);
    state.openReport = in.number("report.open");
    state.lastDocument = {in.text("last_document.kind"), in.integer("last_document.coo"),
                          static_cast<std::time_t>(in.integer("last_document.at"))};
    state.authentication = {in.integer("authentication.coo"), in.number("authentication.printed"),
                            in.text("authentication.text")};
    state.cheque = decodeCheque(in);
    state.display = decodeDisplay(in);
}

// An absent condition reads as false rather than keeping what the printer had, so an empty section
// means no fault and nothing open.
void decodePrinter(const KeyValueText& in, PrinterCondition& printer) {
    printer.offline = in.flag("offline");
    printer.printError = in.flag("print_error");
    printer.coverOpen = in.flag("cover_open");
    printer.drawerOpen = in.flag("drawer_open");
    printer.paperOut = in.flag("paper_out");
    printer.paperLow = in.flag("paper_low");
    printer.linkBroken = in.flag("link_broken");
    // The mask keeps the two lowest bits, so the cast only ever sees 0 to 3; a stored 5 becomes 1.
    printer.station = static_cast<Station>(in.number("station") & 3);
    printer.chequeSensors = static_cast<std::uint16_t>(in.number("cheque_sensors"));
}

void decodeDay(const KeyValueText& in, DeviceState& state) {
    state.day.open = in.flag("open");
    state.day.openedAt = static_cast<std::time_t>(in.integer("opened_at"));
    // A reference into the state, so the writes below, including those through slotIn, land in the
    // day's totals themselves.
    DayTotals& totals = state.day.totals;
    totals.grossCents = in.integer("gross");
    totals.cancelledCents = in.integer("cancelled");
    totals.discountCents = in.integer("discount");
    totals.surchargeCents = in.integer("surcharge");
    totals.changeCents = in.integer("change");
    // Every amount the section holds, also of a rate or totalizer no longer configured.
    for (const auto& [key, value] : in.entries()) {
        // The stored keys decide which amounts exist: one that parses as a split total leads to
        // its slot in the totals, and the rest are passed over. The amount is read through
        // integer, so unreadable text counts as 0.
        if (const auto split = total::SplitTotalKey::parse(key)) {
            split->slotIn(totals) = in.integer(key);
        }
    }
    totals.itemsSold = in.integer("items_sold");
    totals.lines = {in.integer("lines.total"), in.integer("lines.reports"), in.integer("lines.vouchers"),
                    in.integer("lines.sales"), in.integer("lines.payments")};
    // The section holds more than the day: the open document, the intervention flag and the last
    // receipt are also read from it, and all of them are reset when the section is missing.
    state.document = static_cast<OpenDocument>(in.number("document"));
    state.technicalIntervention = in.flag("intervention");
    state.lastReceipt.cancellable = in.flag("last.cancellable");
    state.lastReceipt.coo = in.integer("last.coo");
    state.lastReceipt.ccf = in.integer("last.ccf");
    state.lastReceipt.totalCents = in.integer("last.total");
    state.lastReceipt.lastPrinted = in.flag("last.last_printed");
    state.day.lastReductionAt = static_cast<std::time_t>(in.integer("last_z_at"));
}

// The caller's count alone decides that item i exists. If its keys are missing, the item is still
// returned, with empty texts and zero amounts.
ReceiptItem decodeItem(const KeyValueText& in, std::size_t i) {
    ReceiptItem item;
    item.number = in.number(at("item", i, "number"));
    item.code = in.text(at("item", i, "code"));
    item.description = in.text(at("item", i, "description"));
    item.unit = in.text(at("item", i, "unit"));
    item.taxId = in.text(at("item", i, "tax"));
    item.quantityMilli = in.integer(at("item", i, "quantity"));
    item.unitPriceMilli = in.integer(at("item", i, "price"));
    item.grossCents = in.integer(at("item", i, "gross"));
    item.cancelledQuantityMilli = in.integer(at("item", i, "cancelled_quantity"));
    item.cancelledCents = in.integer(at("item", i, "cancelled"));
    // An adjustment stored without a direction counts as a discount; if its amount is missing too,
    // it is a discount of 0.
    item.adjustment.discount = in.flag(at("item", i, "adjust_discount"), true);
    item.adjustment.cents = in.integer(at("item", i, "adjust"));
    return item;
}

// The open flag tells whether the section holds a receipt at all, and the closed receipts need it
// set as well. When it is missing or 0, the other keys are ignored and the result is empty.
std::optional<Receipt> decodeReceipt(const KeyValueText& in) {
    if (!in.flag("open")) {
        return std::nullopt;
    }
    Receipt receipt;
    receipt.phase = static_cast<ReceiptPhase>(in.number("phase", 1));
    receipt.coo = in.integer("coo");
    receipt.ccf = in.integer("ccf");
    receipt.consumerId = in.text("consumer.id");
    receipt.consumerName = in.text("consumer.name");
    receipt.consumerAddress = in.text("consumer.address");
    // With items at 2 this reads item.0 and item.1 in that order and ignores any item.2; a count
    // of 0 or less reads none. Payments and messages follow the same rule.
    for (std::int64_t i = 0; i < in.integer("items"); ++i) {
        receipt.items.push_back(decodeItem(in, static_cast<std::size_t>(i)));
    }
    receipt.subtotalAdjustment.discount = in.flag("subtotal.discount", true);
    receipt.subtotalAdjustment.cents = in.integer("subtotal.adjust");
    for (std::int64_t i = 0; i < in.integer("payments"); ++i) {
        const auto index = static_cast<std::size_t>(i);
        receipt.payments.push_back({in.text(at("payment", index, "method")),
                                    in.text(at("payment", index, "description")),
                                    in.integer(at("payment", index, "cents"))});
    }
    for (std::int64_t i = 0; i < in.integer("messages"); ++i) {
        receipt.messageLines.push_back(in.text(at("message", static_cast<std::size_t>(i), "text")));
    }
    return receipt;
}

// Each table is kept whole or replaced whole, depending on whether its count key is present.
// Clearing comes before the loop because the stored rows would otherwise be added behind the
// factory ones.
void decodeTables(const KeyValueText& in, Settings& settings) {
    if (in.has("tax_rates")) {
        settings.taxRates.clear();
        for (std::int64_t i = 0; i < in.integer("tax_rates"); ++i) {
            const auto index = static_cast<std::size_t>(i);
            settings.taxRates.push_back({in.text(at("tax", index, "id")),
                                         in.number(at("tax", index, "basis_points")),
                                         in.flag(at("tax", index, "service"))});
        }
    }
    if (in.has("payment_methods")) {
        settings.paymentMethods.clear();
        for (std::int64_t i = 0; i < in.integer("payment_methods"); ++i) {
            const auto index = static_cast<std::size_t>(i);
            // These rows use the prefix pay, while the payments made on a receipt use payment.
            settings.paymentMethods.push_back({in.number(at("pay", index, "index")),
                                               in.text(at("pay", index, "description")),
                                               in.flag(at("pay", index, "voucher"))});
        }
    }
    if (in.has("header_lines")) {
        settings.headerLines.clear();
        for (std::int64_t i = 0; i < in.integer("header_lines"); ++i) {
            settings.headerLines.push_back(in.text(at("header", static_cast<std::size_t>(i), "text")));
        }
    }
}

void decodeSettings(const KeyValueText& in, Settings& settings) {
    decodeTables(in, settings);
    // Name and version are read without a fallback, so a missing key empties them, unlike most
    // settings below, which keep their current value.
    settings.applicationName = in.text("app.name");
    settings.applicationVersion = in.text("app.version");
    BarcodeSetting& barcode = settings.messageBarcode;
    barcode.symbology = in.number("barcode.symbology", barcode.symbology);
    barcode.moduleWidth = in.number("barcode.width", barcode.moduleWidth);
    barcode.heightDots = in.number("barcode.height", barcode.heightDots);
    barcode.textPosition = in.number("barcode.position", barcode.textPosition);
    barcode.textFont = in.number("barcode.font", barcode.textFont);
    barcode.enabled = in.flag("barcode.enabled", barcode.enabled);
    settings.lastPort = in.number("last_port", settings.lastPort);
    settings.printerSpeed = in.number("printer_speed", settings.printerSpeed);
    settings.ecfNumber = in.number("ecf_number", settings.ecfNumber);
    settings.storeNumber = in.number("store_number", settings.storeNumber);
    settings.currencySymbol = in.text("currency", settings.currencySymbol);
    settings.operatorName = in.text("operator");
    // The test is on the text and not on the key, so an operator stored as empty gets the factory
    // name as well.
    if (settings.operatorName.empty()) {
        settings.operatorName = kFactoryOperator;  // stores written before there was one
    }
}

// A section that is not there comes back as an empty KeyValueText, so the decoders need no check
// of their own: has answers false and the getters return their fallbacks.
KeyValueText section(const Layout1Sections& sections, const char* name) {
    const auto found = sections.find(name);
    return found == sections.end() ? KeyValueText() : KeyValueText::decode(found->second);
}

}  // namespace

DeviceState decodeLayout1(const Layout1Sections& sections, const Counters& counters) {
    // Has to come first, since the settings decoders use what is already in the state as their
    // fallbacks.
    DeviceState state = DeviceState::factory();
    decodeSettings(section(sections, "settings"), state.settings);
    decodeConfiguration(section(sections, "configuration"), state.settings);
    decodePrinter(section(sections, "printer"), state.printer);
    decodeDay(section(sections, "day"), state);
    // Assigned even when the section is missing, so a receipt is present afterwards only if its
    // own section marks it as open.
    state.receipt = decodeReceipt(section(sections, "receipt"));
    state.nonFiscal = decodeReceipt(section(sections, "nonfiscal"));
    state.closedReceipt = decodeReceipt(section(sections, "closed_receipt"));
    state.closedNonFiscal = decodeReceipt(section(sections, "closed_nonfiscal"));
    decodeStations(section(sections, "stations"), state);
    // The caller's counters replace the factory ones whole; the decoders above do not touch them.
    state.counters = counters;
    return state;
}

}  // namespace zavro::emu
