/*
 * Turns the whole DeviceState into named text sections and back again. Each section is a
 * KeyValueText built by one encoder and read by a matching decoder, so the two sides must agree on
 * every key. Lists are stored as a count plus entries with numbered keys, and one pair of
 * functions serves all four optional receipts. encodeSections and decodeSections are the entry
 * points. Decoding writes into a state the caller supplies, and settings have to be restored
 * before the day, because the day's totals are looked up through the configured tables.
 */
#include "StateCodec.h"

#include "ConfigurationCodec.h"
#include "KeyValueText.h"
#include "StationCodec.h"

namespace zavro::emu {

namespace {

// Builds the key for one field of a list entry: at("item", 0, "code") gives "item.0.code".
// Encoders and decoders both go through here with zero-based indexes, so changing the format makes
// previously stored lists unreadable.
std::string at(const std::string& prefix, std::size_t index, const char* field) {
    return prefix + "." + std::to_string(index) + "." + field;
}

// The enum station and the sensor bits go out as plain integers, which makes the numeric values of
// the Station enumerators part of the stored format. Renumbering them would change what existing
// data means.
KeyValueText encodePrinter(const PrinterCondition& printer) {
    KeyValueText out;
    out.set("offline", printer.offline);
    out.set("print_error", printer.printError);
    out.set("cover_open", printer.coverOpen);
    out.set("drawer_open", printer.drawerOpen);
    out.set("paper_out", printer.paperOut);
    out.set("paper_low", printer.paperLow);
    out.set("link_broken", printer.linkBroken);
    out.set("station", static_cast<int>(printer.station));
    out.set("cheque_sensors", static_cast<int>(printer.chequeSensors));
    return out;
}

void decodePrinter(const KeyValueText& in, PrinterCondition& printer) {
    printer.offline = in.flag("offline");
    printer.printError = in.flag("print_error");
    printer.coverOpen = in.flag("cover_open");
    printer.drawerOpen = in.flag("drawer_open");
    printer.paperOut = in.flag("paper_out");
    printer.paperLow = in.flag("paper_low");
    printer.linkBroken = in.flag("link_broken");
    // The mask keeps the two lowest bits, so the cast sees a value from 0 to 3 whatever was
    // stored: 2 stays 2, while 6 becomes 2.
    printer.station = static_cast<Station>(in.number("station") & 3);
    // Narrowing keeps the low 16 bits, so a stored 65537 would come back as 1.
    printer.chequeSensors = static_cast<std::uint16_t>(in.number("cheque_sensors"));
}

// Takes the whole state rather than just the day, because the open document kind, the intervention
// flag and the summary of the last receipt share this section with the totals.
KeyValueText encodeDay(const DeviceState& state) {
    KeyValueText out;
    out.set("open", state.day.open);
    // time_t has no fixed width across platforms, so it is stored as a 64-bit integer and cast
    // back on reading.
    out.set("opened_at", static_cast<std::int64_t>(state.day.openedAt));
    const DayTotals& totals = state.day.totals;
    out.set("gross", totals.grossCents);
    out.set("cancelled", totals.cancelledCents);
    out.set("discount", totals.discountCents);
    out.set("surcharge", totals.surchargeCents);
    out.set("change", totals.changeCents);
    // Totals are keyed by rate id, not by position: the total for "Ta" is stored as "tax.Ta". No
    // count or list of ids is written, so decodeDay has to take the ids from the configured rates.
    for (const auto& [rate, cents] : totals.byTaxRateCents) {
        out.set("tax." + rate, cents);
    }
    // Same scheme with the totalizer's number as the suffix: index 3 becomes "nf.3".
    for (const auto& [index, cents] : totals.byTotalizerCents) {
        out.set("nf." + std::to_string(index), cents);
    }
    out.set("items_sold", totals.itemsSold);
    out.set("lines.total", totals.lines.total);
    out.set("lines.reports", totals.lines.managementReports);
    out.set("lines.vouchers", totals.lines.vouchers);
    out.set("lines.sales", totals.lines.sales);
    out.set("lines.payments", totals.lines.payments);
    out.set("document", static_cast<int>(state.document));
    out.set("intervention", state.technicalIntervention);
    out.set("last.cancellable", state.lastReceipt.cancellable);
    out.set("last.coo", state.lastReceipt.coo);
    out.set("last.ccf", state.lastReceipt.ccf);
    out.set("last.total", state.lastReceipt.totalCents);
    out.set("last.last_printed", state.lastReceipt.lastPrinted);
    out.set("last_z_at", static_cast<std::int64_t>(state.day.lastReductionAt));
    return out;
}

// Needs state.settings to be decoded already, since the tax rate and totalizer tables there decide
// which keys are looked up. Run against empty tables, it would leave both total maps empty.
void decodeDay(const KeyValueText& in, DeviceState& state) {
    state.day.open = in.flag("open");
    state.day.openedAt = static_cast<std::time_t>(in.integer("opened_at"));
    DayTotals& totals = state.day.totals;
    totals.grossCents = in.integer("gross");
    totals.cancelledCents = in.integer("cancelled");
    totals.discountCents = in.integer("discount");
    totals.surchargeCents = in.integer("surcharge");
    totals.changeCents = in.integer("change");
    // Cleared first so that totals already in the state do not survive next to the restored ones.
    totals.byTaxRateCents.clear();
    for (const auto& rate : state.settings.taxRates) {
        // The check keeps a rate without a stored total out of the map, where the assignment would
        // otherwise create an entry for it. If only "tax.Ta" is stored, the map comes back with
        // just Ta, even with seven rates configured.
        if (in.has("tax." + rate.id)) {
            totals.byTaxRateCents[rate.id] = in.integer("tax." + rate.id);
        }
    }
    totals.byTotalizerCents.clear();
    for (const auto& totalizer : state.settings.nonFiscalTotalizers) {
        const std::string key = "nf." + std::to_string(totalizer.index);
        if (in.has(key)) {
            totals.byTotalizerCents[totalizer.index] = in.integer(key);
        }
    }
    totals.itemsSold = in.integer("items_sold");
    // These values are positional, so their order must follow the fields of lines: total,
    // management reports, vouchers, sales, payments. They all come from the same integer call, so
    // the compiler would not notice two of them swapped.
    totals.lines = {in.integer("lines.total"), in.integer("lines.reports"), in.integer("lines.vouchers"),
                    in.integer("lines.sales"), in.integer("lines.payments")};
    state.document = static_cast<OpenDocument>(in.number("document"));
    state.technicalIntervention = in.flag("intervention");
    state.lastReceipt.cancellable = in.flag("last.cancellable");
    state.lastReceipt.coo = in.integer("last.coo");
    state.lastReceipt.ccf = in.integer("last.ccf");
    state.lastReceipt.totalCents = in.integer("last.total");
    state.lastReceipt.lastPrinted = in.flag("last.last_printed");
    state.day.lastReductionAt = static_cast<std::time_t>(in.integer("last_z_at"));
}

// Writes one item under keys that carry its list position i. The item's own number is stored as a
// separate field, so the two need not be equal.
void encodeItem(KeyValueText& out, std::size_t i, const ReceiptItem& item) {
    out.set(at("item", i, "number"), item.number);
    out.set(at("item", i, "code"), item.code);
    out.set(at("item", i, "description"), item.description);
    out.set(at("item", i, "unit"), item.unit);
    out.set(at("item", i, "tax"), item.taxId);
    out.set(at("item", i, "quantity"), item.quantityMilli);
    out.set(at("item", i, "price"), item.unitPriceMilli);
    out.set(at("item", i, "gross"), item.grossCents);
    out.set(at("item", i, "cancelled_quantity"), item.cancelledQuantityMilli);
    out.set(at("item", i, "cancelled"), item.cancelledCents);
    out.set(at("item", i, "adjust_discount"), item.adjustment.discount);
    out.set(at("item", i, "adjust"), item.adjustment.cents);
}

// Mirrors encodeItem key for key; a field added to one has to be added to the other or it is lost
// on restore.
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
    // The discount flag and the amount are separate keys, and the flag falls back to true.
    item.adjustment.discount = in.flag(at("item", i, "adjust_discount"), true);
    item.adjustment.cents = in.integer(at("item", i, "adjust"));
    return item;
}

// Used for the current and the closed receipts, fiscal and non-fiscal alike. Here "open" only
// records that the optional holds a receipt, so a closed receipt that is present is also written
// with "open" set.
KeyValueText encodeReceipt(const std::optional<Receipt>& receipt) {
    KeyValueText out;
    out.set("open", receipt.has_value());
    // An absent receipt is stored as the "open" key alone; everything below dereferences the
    // optional and relies on this return.
    if (!receipt) {
        return out;
    }
    out.set("phase", static_cast<int>(receipt->phase));
    out.set("coo", receipt->coo);
    out.set("ccf", receipt->ccf);
    out.set("consumer.id", receipt->consumerId);
    out.set("consumer.name", receipt->consumerName);
    out.set("consumer.address", receipt->consumerAddress);
    // The count is written next to the entries because decodeReceipt uses it as its loop bound.
    // With two items, "items" is 2 and the keys run from "item.0." to "item.1.".
    out.set("items", static_cast<std::int64_t>(receipt->items.size()));
    for (std::size_t i = 0; i < receipt->items.size(); ++i) {
        encodeItem(out, i, receipt->items[i]);
    }
    out.set("subtotal.discount", receipt->subtotalAdjustment.discount);
    out.set("subtotal.adjust", receipt->subtotalAdjustment.cents);
    out.set("payments", static_cast<std::int64_t>(receipt->payments.size()));
    for (std::size_t i = 0; i < receipt->payments.size(); ++i) {
        out.set(at("payment", i, "method"), receipt->payments[i].method);
        out.set(at("payment", i, "description"), receipt->payments[i].description);
        out.set(at("payment", i, "cents"), receipt->payments[i].cents);
    }
    out.set("messages", static_cast<std::int64_t>(receipt->messageLines.size()));
    for (std::size_t i = 0; i < receipt->messageLines.size(); ++i) {
        out.set(at("message", i, "text"), receipt->messageLines[i]);
    }
    return out;
}

// Returns nullopt unless "open" is set, so the caller's assignment also removes a receipt the
// state held before. Otherwise it builds a fresh Receipt, and nothing from the old one is carried
// over.
std::optional<Receipt> decodeReceipt(const KeyValueText& in) {
    if (!in.flag("open")) {
        return std::nullopt;
    }
    Receipt receipt;
    // 1 is the fallback phase, so the numbering of ReceiptPhase matters to the stored data as
    // well.
    receipt.phase = static_cast<ReceiptPhase>(in.number("phase", 1));
    receipt.coo = in.integer("coo");
    receipt.ccf = in.integer("ccf");
    receipt.consumerId = in.text("consumer.id");
    receipt.consumerName = in.text("consumer.name");
    receipt.consumerAddress = in.text("consumer.address");
    // The index stays signed to match the stored count: a zero or negative count gives an empty
    // list, where an unsigned comparison would turn -1 into a huge bound.
    for (std::int64_t i = 0; i < in.integer("items"); ++i) {
        receipt.items.push_back(decodeItem(in, static_cast<std::size_t>(i)));
    }
    receipt.subtotalAdjustment.discount = in.flag("subtotal.discount", true);
    receipt.subtotalAdjustment.cents = in.integer("subtotal.adjust");
    for (std::int64_t i = 0; i < in.integer("payments"); ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The braces fill a payment by position, in the order method, description, cents.
        receipt.payments.push_back({in.text(at("payment", index, "method")),
                                    in.text(at("payment", index, "description")),
                                    in.integer(at("payment", index, "cents"))});
    }
    for (std::int64_t i = 0; i < in.integer("messages"); ++i) {
        receipt.messageLines.push_back(in.text(at("message", static_cast<std::size_t>(i), "text")));
    }
    return receipt;
}

// Writes three tables, each with its count, followed by the single values. The state's settings
// also feed encodeConfiguration, which produces a section of its own.
KeyValueText encodeSettings(const Settings& settings) {
    KeyValueText out;
    out.set("tax_rates", static_cast<std::int64_t>(settings.taxRates.size()));
    for (std::size_t i = 0; i < settings.taxRates.size(); ++i) {
        out.set(at("tax", i, "id"), settings.taxRates[i].id);
        out.set(at("tax", i, "basis_points"), settings.taxRates[i].basisPoints);
        out.set(at("tax", i, "service"), settings.taxRates[i].service);
    }
    out.set("payment_methods", static_cast<std::int64_t>(settings.paymentMethods.size()));
    for (std::size_t i = 0; i < settings.paymentMethods.size(); ++i) {
        out.set(at("pay", i, "index"), settings.paymentMethods[i].index);
        out.set(at("pay", i, "description"), settings.paymentMethods[i].description);
        out.set(at("pay", i, "voucher"), settings.paymentMethods[i].allowsVoucher);
    }
    out.set("header_lines", static_cast<std::int64_t>(settings.headerLines.size()));
    for (std::size_t i = 0; i < settings.headerLines.size(); ++i) {
        out.set(at("header", i, "text"), settings.headerLines[i]);
    }
    out.set("app.name", settings.applicationName);
    out.set("app.version", settings.applicationVersion);
    const BarcodeSetting& barcode = settings.messageBarcode;
    out.set("barcode.symbology", barcode.symbology);
    out.set("barcode.width", barcode.moduleWidth);
    out.set("barcode.height", barcode.heightDots);
    out.set("barcode.position", barcode.textPosition);
    out.set("barcode.font", barcode.textFont);
    out.set("barcode.enabled", barcode.enabled);
    out.set("last_port", settings.lastPort);
    out.set("printer_speed", settings.printerSpeed);
    out.set("ecf_number", settings.ecfNumber);
    out.set("store_number", settings.storeNumber);
    out.set("currency", settings.currencySymbol);
    out.set("operator", settings.operatorName);
    return out;
}

// Each table is replaced only when its count key is present. A missing "tax_rates" keeps the rates
// the settings already hold, while a stored 0 clears them and leaves the table empty, because the
// loop never runs.
void decodeTables(const KeyValueText& in, Settings& settings) {
    if (in.has("tax_rates")) {
        settings.taxRates.clear();
        for (std::int64_t i = 0; i < in.integer("tax_rates"); ++i) {
            const auto index = static_cast<std::size_t>(i);
            // Positional again: id, basis points, service, as TaxRate declares them.
            settings.taxRates.push_back({in.text(at("tax", index, "id")),
                                         in.number(at("tax", index, "basis_points")),
                                         in.flag(at("tax", index, "service"))});
        }
    }
    if (in.has("payment_methods")) {
        settings.paymentMethods.clear();
        for (std::int64_t i = 0; i < in.integer("payment_methods"); ++i) {
            const auto index = static_cast<std::size_t>(i);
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

// Merges into the settings passed in: most single values use their current value as the fallback,
// so what the caller set up beforehand shows through where a key is missing. The application name
// and version have no such fallback.
void decodeSettings(const KeyValueText& in, Settings& settings) {
    decodeTables(in, settings);
    settings.applicationName = in.text("app.name");
    settings.applicationVersion = in.text("app.version");
    // A reference, so the assignments below change the settings themselves and not a copy.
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
    // The test looks at the resulting text, so a name stored as blank is replaced in the same way
    // as one that was not stored.
    if (settings.operatorName.empty()) {
        settings.operatorName = kFactoryOperator;  // stores written before there was one
    }
}

// A section that is not in the map becomes an empty KeyValueText, so the decoders run the same way
// and apply their own fallbacks instead of needing a special case.
KeyValueText section(const StateSections& sections, const char* name) {
    const auto found = sections.find(name);
    return found == sections.end() ? KeyValueText() : KeyValueText::decode(found->second);
}

}  // namespace

// The names are the contract with decodeSections, which finds each section by name, so the order
// of the entries here carries no meaning. A renamed section would be treated as missing when older
// data is read.
StateSections encodeSections(const DeviceState& state) {
    return {
        {"printer", encodePrinter(state.printer).encode()},
        {"day", encodeDay(state).encode()},
        {"receipt", encodeReceipt(state.receipt).encode()},
        {"settings", encodeSettings(state.settings).encode()},
        {"configuration", encodeConfiguration(state.settings).encode()},
        {"nonfiscal", encodeReceipt(state.nonFiscal).encode()},
        {"closed_receipt", encodeReceipt(state.closedReceipt).encode()},
        {"closed_nonfiscal", encodeReceipt(state.closedNonFiscal).encode()},
        {"stations", encodeStations(state).encode()},
    };
}

// The order matters at the top: both settings sections come before the day, because decodeDay
// walks the tax rates and the non-fiscal totalizers, and decodeSettings itself does not fill the
// latter. The four receipts do not depend on the settings and are replaced whole.
void decodeSections(const StateSections& sections, DeviceState& state) {
    decodeSettings(section(sections, "settings"), state.settings);
    decodeConfiguration(section(sections, "configuration"), state.settings);
    decodePrinter(section(sections, "printer"), state.printer);
    decodeDay(section(sections, "day"), state);
    state.receipt = decodeReceipt(section(sections, "receipt"));
    state.nonFiscal = decodeReceipt(section(sections, "nonfiscal"));
    state.closedReceipt = decodeReceipt(section(sections, "closed_receipt"));
    state.closedNonFiscal = decodeReceipt(section(sections, "closed_nonfiscal"));
    decodeStations(section(sections, "stations"), state);
}

}  // namespace zavro::emu
