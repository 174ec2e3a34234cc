/*
 * Assembles the legal file from the rows read from the store. The request's bits choose the record
 * groups, each group function walks the rows and has one line written per record, and the groups
 * are joined in a fixed order. The opening record is worked out from the same rows and request, so
 * its ranges match what the file holds. The signature is made last, over the finished text, and
 * nothing may be changed or added after it.
 */
#include "runtime/reports/LegalLayout.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "model/PrinterClock.h"
#include "runtime/reports/LegalRecords.h"
#include "runtime/reports/LegalSignature.h"
#include "runtime/reports/LegalTotalizers.h"

namespace zavro::emu::legal {

namespace {

// True when at least one of the bits in `record` was asked for, so a combined mask means "either
// of these".
bool wants(const LegalRequest& request, unsigned record) {
    return (request.records & record) != 0;
}

FileHeader headerOf(const LegalRows& rows, const LegalRequest& request) {
    FileHeader header{request.command};
    std::vector<std::int64_t> days;
    if (!rows.reductions.empty()) {
        // The numbers come from the two ends of the list, so the reductions must be in ascending
        // order. The days below are compared by value and need no order.
        header.firstCrz = rows.reductions.front().record.crz;
        header.lastCrz = rows.reductions.back().record.crz;
    }
    for (const auto& reduction : rows.reductions) {
        days.push_back(movementDay(reduction.record));
    }
    for (const auto& receipt : rows.receipts) {
        // Documents widen the range of days just when their own records go into the file; a
        // reduction's day counts whatever was asked for.
        if (receipt.inSpan && wants(request, kE14 | kE15)) {
            days.push_back(receipt.movementDate);
        }
    }
    for (const auto& document : rows.others) {
        if (wants(request, kE14)) {
            days.push_back(document.movementDate);
        }
    }
    // Without this test an empty list would have its end iterator dereferenced. The days then stay
    // 0, which E01 writes as blanks.
    if (!days.empty()) {
        header.firstDay = *std::min_element(days.begin(), days.end());
        header.lastDay = *std::max_element(days.begin(), days.end());
    }
    return header;
}

// Every name of `table` in its order, at 0 when `taken` has nothing for it, then the names taken
// that the table no longer holds.
NamedCents tableThenTaken(const std::vector<std::string>& table, const NamedCents& taken) {
    NamedCents out;
    for (const auto& name : table) {
        out.emplace_back(name, 0);
    }
    for (const auto& entry : taken) {
        // The search also covers names appended by earlier rounds, so repeated entries of an
        // unprogrammed name add up in one line. With the table A, B and B 500, C 200 taken, the
        // result is A 0, B 500, C 200. If the table holds a name twice, the first one gets the
        // money and the second stays at 0.
        const auto found =
            std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == entry.first; });
        if (found != out.end()) {
            found->second += entry.second;
        } else if (entry.second != 0) {
            out.push_back(entry);
        }
    }
    return out;
}

// Every programmed method, by its description, with what it took that day.
NamedCents everyMethod(const ReductionRows& reduction, const std::vector<PaymentMethod>& methods) {
    std::vector<std::string> table;
    for (const auto& method : methods) {
        table.push_back(method.description);
    }
    return tableThenTaken(table, reduction.tendered);
}

// Every programmed non-fiscal totalizer, by its name, with what it took that day; one no longer
// programmed goes by its number.
NamedCents everyNonFiscalTotalizer(const ReductionRows& reduction,
                                   const std::vector<NonFiscalTotalizer>& totalizers) {
    constexpr std::string_view kPrefix = "nf.";
    // A number that is no longer programmed still needs a name, or its money would be missing from
    // the day's records.
    const auto nameOf = [&](int index) {
        for (const auto& t : totalizers) {
            if (t.index == index) {
                return t.name;
            }
        }
        return std::to_string(index);
    };
    std::vector<std::string> table;
    for (const auto& t : totalizers) {
        table.push_back(t.name);
    }
    NamedCents taken;
    for (const auto& [key, cents] : reduction.totalizers) {
        if (key.starts_with(kPrefix)) {
            // What follows the prefix is the totalizer's number: "nf.12" is read from its fourth
            // character and gives 12.
            taken.emplace_back(nameOf(std::atoi(key.c_str() + kPrefix.size())), cents);
        }
    }
    return tableThenTaken(table, taken);
}

// Takes the day's receipts whether or not they are in the span, because the partial totals cover
// the whole day even when some of its receipts are not listed. The pointers lead into `rows` and
// hold as long as its receipts are neither moved nor destroyed.
std::vector<const ReceiptRows*> receiptsOfDay(const LegalRows& rows, std::int64_t crz) {
    std::vector<const ReceiptRows*> day;
    for (const auto& receipt : rows.receipts) {
        if (receipt.day == crz) {
            day.push_back(&receipt);
        }
    }
    return day;
}

std::string reductionRecords(const LegalRows& rows) {
    std::string out;
    for (const auto& reduction : rows.reductions) {
        out += e12(rows, reduction);
    }
    return out;
}

std::string partialRecords(const LegalRows& rows) {
    std::string out;
    for (const auto& reduction : rows.reductions) {
        // The tax rates are the ones set now, not those of the day of the reduction; a rate that
        // has since left the table is still written from its stored total.
        for (const Partial& partial : reductionPartials(reduction, receiptsOfDay(rows, reduction.record.crz),
                                                        rows.state.settings.taxRates)) {
            out += e13(reduction, partial);
        }
    }
    return out;
}

std::string receiptRecords(const LegalRows& rows) {
    std::string out;
    for (const auto& receipt : rows.receipts) {
        // A receipt outside the span is loaded for its day's totals and gets no record of its own.
        out += receipt.inSpan ? e14(receipt) : "";
    }
    return out;
}

std::string itemRecords(const LegalRows& rows) {
    std::string out;
    for (const auto& receipt : rows.receipts) {
        // The two branches make a temporary vector, a copy of the items or an empty one, which the
        // loop keeps alive until it ends. References to its items must not be kept beyond that.
        for (const auto& item : receipt.inSpan ? receipt.receipt.items : std::vector<ReceiptItem>{}) {
            out += e15(rows, receipt, item);
        }
    }
    return out;
}

std::string otherDocumentRecords(const LegalRows& rows) {
    std::string out;
    for (const auto& document : rows.others) {
        out += e16(document);
    }
    return out;
}

std::string nonFiscalTotalizerRecords(const LegalRows& rows) {
    std::string out;
    for (const auto& reduction : rows.reductions) {
        if (!reduction.keptTotalizers()) {
            continue;  // a Z of an earlier layout did not keep them
        }
        // Totalizers that took nothing that day are written too, with zero, so each such reduction
        // lists the whole programmed table.
        for (const auto& [name, cents] :
             everyNonFiscalTotalizer(reduction, rows.state.settings.nonFiscalTotalizers)) {
            out += e17(reduction, name, cents);
        }
    }
    return out;
}

std::string methodRecords(const LegalRows& rows) {
    std::string out;
    for (const auto& reduction : rows.reductions) {
        if (!reduction.keptTotalizers()) {
            continue;  // a Z of an earlier layout did not keep its payments
        }
        for (const auto& [method, cents] : everyMethod(reduction, rows.state.settings.paymentMethods)) {
            out += e18(reduction, method, cents);
        }
        // Change is kept apart from the methods, so it gets a line of its own after them, even
        // when it is zero.
        out += e18(reduction, kChangeMethod, reduction.changeCents);
    }
    return out;
}

std::string paymentRecords(const LegalRows& rows) {
    std::string out;
    for (const auto& payment : rows.payments) {
        out += e21(payment);
    }
    return out;
}

}  // namespace

// The order of kGroups is the order of the file. Asking for kE13 alone gives the partial totals
// and then the non-fiscal totalizers, as two separate groups, not mixed reduction by reduction.
std::string legalRecords(const LegalRows& rows, const LegalRequest& request) {
    struct Group {
        unsigned bit;
        std::string (*records)(const LegalRows&);
    };
    // In the layout's order; a bit may choose more than one group.
    static constexpr Group kGroups[] = {
        {kE12, reductionRecords}, {kE13, partialRecords},       {kE14, receiptRecords},
        {kE15, itemRecords},      {kE14, otherDocumentRecords}, {kE13, nonFiscalTotalizerRecords},
        {kE18, methodRecords},    {kE15, paymentRecords},
    };
    std::string out = wants(request, kE01) ? e01(rows, headerOf(rows, request)) : "";
    out += wants(request, kE02) ? e02(rows) : "";
    for (const Group& group : kGroups) {
        out += wants(request, group.bit) ? group.records(rows) : "";
    }
    return out;
}

std::optional<std::string> legalFile(const std::filesystem::path& folder, const LegalRows& rows,
                                     const LegalRequest& request, std::string& error) {
    std::string out = legalRecords(rows, request);
    // The signature covers these exact bytes, so the records must be complete here. On failure
    // `error` comes from eadRecord and no unsigned text is returned.
    const auto ead = eadRecord(folder, out, error);
    if (!ead) {
        return std::nullopt;
    }
    return out + *ead;
}

}  // namespace zavro::emu::legal
