#include "runtime/reports/LegalLayout.h"

#include <algorithm>

#include "model/PrinterClock.h"
#include "runtime/reports/LegalRecords.h"
#include "runtime/reports/LegalTotalizers.h"

namespace zavro::emu::legal {

namespace {

bool wants(const LegalRequest& request, unsigned record) {
    return (request.records & record) != 0;
}

bool withDocuments(const LegalRequest& request) {
    return wants(request, kE14) || wants(request, kE15);
}

FileHeader headerOf(const LegalRows& rows, const LegalRequest& request) {
    FileHeader header{request.command};
    std::vector<std::int64_t> days;
    if (!rows.reductions.empty()) {
        header.firstCrz = rows.reductions.front().record.crz;
        header.lastCrz = rows.reductions.back().record.crz;
    }
    for (const auto& reduction : rows.reductions) {
        days.push_back(movementDay(reduction.record));
    }
    for (const auto& receipt : rows.receipts) {
        if (receipt.inSpan && withDocuments(request)) {
            days.push_back(receipt.movementDate);
        }
    }
    if (!days.empty()) {
        header.firstDay = *std::min_element(days.begin(), days.end());
        header.lastDay = *std::max_element(days.begin(), days.end());
    }
    return header;
}

// Payment methods (kept by their description) in the order of the printer's table; any no longer
// in it after those.
NamedCents inTableOrder(NamedCents payments, const std::vector<PaymentMethod>& table) {
    const auto place = [&](const std::string& method) {
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const PaymentMethod& m) { return m.description == method; });
        return found - table.begin();
    };
    std::stable_sort(payments.begin(), payments.end(),
                     [&](const auto& a, const auto& b) { return place(a.first) < place(b.first); });
    return payments;
}

std::string reductionRecords(const LegalRows& rows, const ReductionRows& reduction,
                             const LegalRequest& request) {
    std::string out = wants(request, kE12) ? e12(rows, reduction) : "";
    if (wants(request, kE13)) {
        std::vector<const ReceiptRows*> day;
        for (const auto& receipt : rows.receipts) {
            if (receipt.day == reduction.record.crz) {
                day.push_back(&receipt);
            }
        }
        for (const Partial& partial : reductionPartials(reduction, day, rows.state.settings.taxRates)) {
            out += e13(reduction, partial);
        }
    }
    if (wants(request, kE18)) {
        for (const auto& [method, cents] :
             inTableOrder(reduction.payments, rows.state.settings.paymentMethods)) {
            out += e18(reduction, method, cents);
        }
    }
    return out;
}

std::string receiptRecords(const LegalRows& rows, const ReceiptRows& receipt, const LegalRequest& request) {
    std::string out = wants(request, kE14) ? e14(receipt) : "";
    if (wants(request, kE15)) {
        for (const auto& item : receipt.receipt.items) {
            out += e15(rows, receipt, item);
        }
    }
    return out;
}

}  // namespace

std::string legalFile(const LegalRows& rows, const LegalRequest& request) {
    std::string out = wants(request, kE01) ? e01(rows, headerOf(rows, request)) : "";
    out += wants(request, kE02) ? e02(rows) : "";
    for (const auto& reduction : rows.reductions) {
        out += reductionRecords(rows, reduction, request);
    }
    for (const auto& receipt : rows.receipts) {
        if (receipt.inSpan) {
            out += receiptRecords(rows, receipt, request);
        }
    }
    return out;
}

}  // namespace zavro::emu::legal
