#include "runtime/reports/LegalRecords.h"

#include <algorithm>

#include "model/IssuedKind.h"
#include "runtime/configuration/PrinterIdentity.h"
#include "runtime/reports/LegalFields.h"
#include "runtime/reports/LegalWidths.h"

namespace zavro::emu::legal {

namespace {

constexpr const char* kPrinterKind = "ECF-IF";
constexpr const char* kLayoutVersion = "AC1704 01.00.00";
constexpr const char* kEndOfRecord = "\r\n";

// Fields 1 to 4 of every record after E01: its type, the serial number, "MF adicional", the model.
std::string opening(const char* type) {
    return type + text(identity::kSerial, 20) + " " + text(identity::kModel, 20);
}

std::string user() {
    return number(identity::kUserNumber, 2);
}

// The user as the technician recorded the company, else as its cliché names it.
std::string companyName(const Settings& s) {
    if (!s.company.name.empty() || s.headerLines.empty()) {
        return s.company.name;
    }
    return s.headerLines.front();
}

std::string companyAddress(const Settings& s) {
    const CompanyData& c = s.company;
    if (c.street.empty()) {
        return s.headerLines.size() > 1 ? s.headerLines[1] : "";
    }
    std::string address = c.street + ", " + c.number;
    for (const std::string* part : {&c.complement, &c.district, &c.city, &c.state, &c.postalCode}) {
        address += part->empty() ? "" : " - " + *part;
    }
    return address;
}

// Every item of a cancelled receipt is cancelled whole, as is an item cancelled on its own.
char itemCancellation(const ReceiptRows& r, const ReceiptItem& item) {
    if (r.cancelled() || item.fullyCancelled()) {
        return 'S';
    }
    return item.cancelledQuantityMilli > 0 ? 'P' : 'N';
}

// What an item cancelled whole keeps as its net: what the cancellation took off the day's sales.
// An item cancelled on its own lost its adjustment with it; so did those of a receipt cancelled
// while open, whose adjustments never counted; a receipt cancelled after its close took its items'
// adjustments back with them.
std::int64_t itemNet(const ReceiptRows& r, const ReceiptItem& item) {
    if (item.fullyCancelled() || r.cancelledOpen) {
        return item.grossCents;
    }
    return r.cancelledAfter ? item.grossCents + item.adjustment.signedCents() : item.netCents();
}

// "P" for an adjustment asked as a percentage, else "V" (also when there is none).
std::string adjustmentKind(const Adjustment& adjustment, bool discount) {
    return adjustment.present() && adjustment.discount == discount && adjustment.percentHundredths != 0 ? "P"
                                                                                                        : "V";
}

// The E16 kind of each document the store keeps.
std::string otherKind(const std::string& stored) {
    static const std::pair<IssuedKind, const char*> kKinds[] = {
        {IssuedKind::ZReduction, "RZ"},       {IssuedKind::XReading, "LX"},
        {IssuedKind::NonFiscalReceipt, "CN"}, {IssuedKind::CashWithdrawal, "CN"},
        {IssuedKind::CashFloat, "CN"},        {IssuedKind::NonFiscalCancellation, "NC"},
        {IssuedKind::ManagementReport, "RG"}, {IssuedKind::Voucher, "CC"},
        {IssuedKind::VoucherReversal, "RV"},
    };
    const auto kind = issuedKindNamed(stored);
    for (const auto& [issued, code] : kKinds) {
        if (kind == issued) {
            return code;
        }
    }
    return "CM";
}

std::int64_t adjustmentCents(const Adjustment& adjustment, bool discount) {
    return adjustment.discount == discount ? adjustment.cents : 0;
}

}  // namespace

std::string e01(const LegalRows& rows, const FileHeader& header) {
    return "E01" + text(identity::kSerial, 20) + " " + text(kPrinterKind, 7) + text(identity::kBrand, 20) +
           text(identity::kModel, 20) + text(identity::kFirmware, 10) + date(rows.firstIssuedAt) +
           time(rows.firstIssuedAt) + number(rows.state.settings.ecfNumber, 3) +
           digitsOf(identity::kUserCnpj, 14) + text(header.command, 3) + number(header.firstCrz, 6) +
           number(header.lastCrz, 6) + day(header.firstDay) + day(header.lastDay) +
           text(identity::kLibraryVersion, 8) + text(kLayoutVersion, 15) + kEndOfRecord;
}

std::string e02(const LegalRows& rows) {
    const Settings& s = rows.state.settings;
    return opening("E02") + digitsOf(identity::kUserCnpj, 14) + text(identity::kUserStateRegistration, 14) +
           text(companyName(s), 40) + text(companyAddress(s), 120) + date(rows.firstIssuedAt) +
           time(rows.firstIssuedAt) + number(rows.state.counters.cro, 6) +
           number(rows.state.counters.grandTotalCents, 18) + user() + kEndOfRecord;
}

std::string e12(const LegalRows& rows, const ReductionRows& reduction) {
    const FiscalMemoryRecord& z = reduction.record;
    // Discounts reach items of every rate, ISSQN's included.
    return opening("E12") + user() + number(z.crz, 6) + number(z.coo, 6) +
           number(rows.state.counters.cro, 6) +
           (z.movementDay != 0 ? day(z.movementDay) : date(z.reducedAt)) + date(z.reducedAt) +
           time(z.reducedAt) + number(z.grossCents, 14) + "S" + kEndOfRecord;
}

std::string e13(const ReductionRows& reduction, const Partial& partial) {
    return opening("E13") + user() + number(reduction.record.crz, 6) + text(partial.code, 7) +
           number(partial.cents, 13) + kEndOfRecord;
}

std::string e14(const ReceiptRows& r) {
    const Receipt& receipt = r.receipt;
    const Adjustment& adjustment = receipt.subtotalAdjustment;
    // A receipt cancelled while open never reached its subtotal: it says 0 for its figures.
    const Adjustment kept = r.cancelledOpen ? Adjustment{} : adjustment;
    const std::int64_t surcharge = adjustmentCents(kept, false);
    const char* order = !kept.present() ? " " : kept.discount ? "D" : "A";
    return opening("E14") + user() + number(receipt.ccf, 6) + number(receipt.coo, 6) + date(r.issuedAt) +
           number(r.cancelledOpen ? 0 : receipt.itemsNetCents(), 14) +
           number(adjustmentCents(kept, true), 13) + adjustmentKind(kept, true) + number(surcharge, 13) +
           adjustmentKind(kept, false) + number(r.cancelledOpen ? 0 : receipt.totalCents(), 14) +
           (r.cancelled() ? "S" : "N") + number(r.cancelledAfter ? surcharge : 0, 13) + order +
           text(receipt.consumerName, 40) + digitsOf(receipt.consumerId, 14) + kEndOfRecord;
}

std::string e15(const LegalRows& rows, const ReceiptRows& r, const ReceiptItem& item) {
    // The decimals the quantity was sold with (for an item sold before they were kept, the fewest
    // that say it exactly), more only when its cancelled part needs them.
    const int soldDecimals =
        item.quantityDecimals >= 0 ? item.quantityDecimals : exactDecimals(item.quantityMilli);
    const int quantityDecimals = std::max(soldDecimals, exactDecimals(item.cancelledQuantityMilli));
    const int unitDecimals = unitPriceDecimals(item.unitPriceMilli);
    const char cancellation = itemCancellation(r, item);
    const bool part = cancellation == 'P';
    const std::int64_t surcharge = adjustmentCents(item.adjustment, false);
    return opening("E15") + user() + number(r.receipt.coo, 6) + number(r.receipt.ccf, 6) +
           number(item.number, 3) + text(item.code, 14) + text(item.description, 100) +
           number(inDecimals(item.quantityMilli, quantityDecimals), 7) + text(item.unit, 3) +
           number(inDecimals(item.unitPriceMilli, unitDecimals), 8) +
           number(adjustmentCents(item.adjustment, true), 8) + number(surcharge, 8) +
           number(itemNet(r, item), 14) + text(rateCode(rows.state.settings.taxRates, item.taxId), 7) +
           cancellation + number(part ? inDecimals(item.cancelledQuantityMilli, quantityDecimals) : 0, 7) +
           number(part ? item.cancelledCents : 0, 13) + number(cancellation == 'S' ? surcharge : 0, 13) +
           (item.truncated ? "T" : "A") + number(quantityDecimals, 1) + number(unitDecimals, 1) +
           kEndOfRecord;
}

std::string e16(const OtherDocument& d) {
    const std::string kind = otherKind(d.kind);
    return opening("E16") + user() + number(d.coo, 6) + number(d.gnf, 6) +
           number(kind == "RG" ? d.grg : 0, 6) + number(kind == "CC" || kind == "RV" ? d.cdc : 0, 4) +
           number(kind == "RZ" ? d.crz : 0, 6) + kind + date(d.closedAt) + time(d.closedAt) + kEndOfRecord;
}

std::string e17(const ReductionRows& reduction, const std::string& totalizer, std::int64_t cents) {
    return opening("E17") + user() + number(reduction.record.crz, 6) + text(totalizer, 15) +
           number(cents, 13) + kEndOfRecord;
}

std::string e18(const ReductionRows& reduction, const std::string& method, std::int64_t cents) {
    return opening("E18") + user() + number(reduction.record.crz, 6) + text(method, 15) + number(cents, 13) +
           kEndOfRecord;
}

std::string e21(const DocumentPayment& p) {
    const char* reversed = p.reversedCents == 0 ? "N" : p.reversedCents >= p.cents ? "S" : "P";
    return opening("E21") + user() + number(p.coo, 6) + number(p.ccf, 6) + number(p.gnf, 6) +
           text(p.method, 15) + number(p.cents, 13) + reversed + number(p.reversedCents, 13) + kEndOfRecord;
}

}  // namespace zavro::emu::legal
