#include "runtime/reports/LegalRecords.h"

#include <algorithm>

#include "runtime/configuration/PrinterIdentity.h"
#include "runtime/reports/LegalFields.h"

namespace zavro::emu::legal {

namespace {

constexpr const char* kPrinterKind = "ECF-IF";
constexpr const char* kLayoutVersion = "01.00.00";
constexpr const char* kEndOfRecord = "\r\n";
constexpr std::int64_t kUnitPriceLimit = 99'999'999;  // eight digits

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

// The fewest decimals (0 to 3) that say a value kept in thousandths exactly.
int exactDecimals(std::int64_t milli) {
    int decimals = 3;
    while (decimals > 0 && milli % 10 == 0) {
        milli /= 10;
        --decimals;
    }
    return decimals;
}

std::int64_t inDecimals(std::int64_t milli, int decimals) {
    for (int drop = 3 - decimals; drop > 0; --drop) {
        milli /= 10;
    }
    return milli;
}

// Prices are written with at least the cents, unless only fewer decimals fit the field.
int priceDecimals(std::int64_t milli) {
    const int exact = exactDecimals(milli);
    const int decimals = std::max(2, exact);
    return inDecimals(milli, decimals) > kUnitPriceLimit ? exact : decimals;
}

char itemCancellation(const ReceiptItem& item) {
    if (item.fullyCancelled()) {
        return 'S';
    }
    return item.cancelledQuantityMilli > 0 ? 'P' : 'N';
}

std::string adjustmentKind(const Adjustment& adjustment, bool discount) {
    return adjustment.present() && adjustment.discount == discount ? "V" : " ";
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
    const std::int64_t surcharge = adjustmentCents(adjustment, false);
    const char* order = !adjustment.present() ? " " : adjustment.discount ? "D" : "A";
    return opening("E14") + user() + number(receipt.ccf, 6) + number(receipt.coo, 6) + date(r.issuedAt) +
           number(receipt.itemsNetCents(), 14) + number(adjustmentCents(adjustment, true), 13) +
           adjustmentKind(adjustment, true) + number(surcharge, 13) + adjustmentKind(adjustment, false) +
           number(receipt.totalCents(), 14) + (r.cancelled() ? "S" : "N") +
           number(r.cancelled() ? surcharge : 0, 13) + order + text(receipt.consumerName, 40) +
           digitsOf(receipt.consumerId, 14) + kEndOfRecord;
}

std::string e15(const LegalRows& rows, const ReceiptRows& r, const ReceiptItem& item) {
    const int quantityDecimals =
        std::max(exactDecimals(item.quantityMilli), exactDecimals(item.cancelledQuantityMilli));
    const int unitDecimals = priceDecimals(item.unitPriceMilli);
    const std::int64_t surcharge = adjustmentCents(item.adjustment, false);
    return opening("E15") + user() + number(r.receipt.coo, 6) + number(r.receipt.ccf, 6) +
           number(item.number, 3) + text(item.code, 14) + text(item.description, 100) +
           number(inDecimals(item.quantityMilli, quantityDecimals), 7) + text(item.unit, 3) +
           number(inDecimals(item.unitPriceMilli, unitDecimals), 8) +
           number(adjustmentCents(item.adjustment, true), 8) + number(surcharge, 8) +
           number(item.netCents(), 14) + text(rateCode(rows.state.settings.taxRates, item.taxId), 7) +
           itemCancellation(item) + number(inDecimals(item.cancelledQuantityMilli, quantityDecimals), 7) +
           number(item.cancelledCents, 13) + number(item.fullyCancelled() ? surcharge : 0, 13) +
           (item.truncated ? "T" : "A") + number(quantityDecimals, 1) + number(unitDecimals, 1) +
           kEndOfRecord;
}

std::string e18(const ReductionRows& reduction, const std::string& method, std::int64_t cents) {
    return opening("E18") + user() + number(reduction.record.crz, 6) + text(method, 15) + number(cents, 13) +
           kEndOfRecord;
}

}  // namespace zavro::emu::legal
