/*
 * Works out the partial totals of one reduction and the codes that name them. Sales by rate and
 * the non-fiscal sum come from the totals stored with the reduction, while cancellations,
 * discounts and surcharges are single sums in the fiscal memory. To split those between ICMS and
 * ISSQN, the day's receipts are gone through again to find the service part, and the rest is ICMS.
 * The caller must therefore pass the receipts of the whole day.
 */
#include "runtime/reports/LegalTotalizers.h"

#include <cstdlib>
#include <map>
#include <string_view>

#include "model/SplitTotalKey.h"
#include "runtime/reports/LegalFields.h"

namespace zavro::emu::legal {

namespace {

// The rates without a percentage: substitution, exempt, not levied.
bool withoutPercentage(const std::string& id) {
    return id == "F" || id == "I" || id == "N";
}

// The result points into `rates` itself, which rateCode relies on to find the rate's place; null
// means the rate is no longer configured.
const TaxRate* findRate(const std::vector<TaxRate>& rates, const std::string& id) {
    for (const auto& rate : rates) {
        if (rate.id == id) {
            return &rate;
        }
    }
    return nullptr;
}

// A rate missing from the table counts as no service, so its amounts stay on the ICMS side.
bool isService(const std::vector<TaxRate>& rates, const std::string& id) {
    const TaxRate* rate = findRate(rates, id);
    return rate != nullptr && rate->service;
}

// What of a day's cancellations, discounts and surcharges is ISSQN's.
struct ServiceShare {
    std::int64_t cancelled = 0;
    std::int64_t discount = 0;
    std::int64_t surcharge = 0;
};

// A receipt's subtotal adjustment, spread over its rates as the day's totals spread it, and the
// cancellation of the whole receipt after its close.
void addSubtotalShares(const ReceiptRows& r, const std::vector<TaxRate>& rates, ServiceShare& share) {
    // Net of the items alone, the base against which the subtotal adjustment shows as a
    // difference.
    std::map<std::string, std::int64_t> itemsByRate;
    for (const auto& item : r.receipt.items) {
        itemsByRate[item.taxId] += item.netCents();
    }
    for (const auto& [rate, cents] : r.receipt.netByTaxRate()) {
        if (!isService(rates, rate)) {
            continue;
        }
        // Items of 1000 that end at 900 after the subtotal leave -100, counted as a discount of
        // 100. The adjustment's own flag picks the side, so the sign is dropped.
        const std::int64_t adjusted = cents - itemsByRate[rate];
        (r.receipt.subtotalAdjustment.discount ? share.discount : share.surcharge) += std::abs(adjusted);
        // A receipt cancelled after its close gives back what was left after the adjustment; its
        // items' earlier cancellations were already added by addReceipt.
        share.cancelled += r.cancelledAfter ? cents : 0;
    }
}

void addReceipt(const ReceiptRows& r, const std::vector<TaxRate>& rates, ServiceShare& share) {
    for (const auto& item : r.receipt.items) {
        if (!isService(rates, item.taxId)) {
            continue;
        }
        // A receipt cancelled while open cancels what its items had left; its adjustments never counted.
        share.cancelled += r.cancelledOpen ? item.grossCents : item.cancelledCents;
        // An item cancelled whole adds no adjustment, while one cancelled in part still does.
        if (!r.cancelledOpen && !item.fullyCancelled()) {
            (item.adjustment.discount ? share.discount : share.surcharge) += item.adjustment.cents;
        }
    }
    if (!r.cancelledOpen) {
        addSubtotalShares(r, rates, share);
    }
}

// The two parts add up to `total`: 1000 with a service part of 300 gives 700 and 300. A part of
// zero gets no record.
void addSplit(std::vector<Partial>& partials, const char* icms, const char* issqn, std::int64_t total,
              std::int64_t service) {
    for (const Partial& p : {Partial{icms, total - service}, Partial{issqn, service}}) {
        if (p.cents != 0) {
            partials.push_back(p);
        }
    }
}

}  // namespace

std::string rateCode(const std::vector<TaxRate>& rates, const std::string& id) {
    const TaxRate* rate = findRate(rates, id);
    // Decided before the place is counted, as these rates have none: "F" gives "F1", or "FS1" when
    // it is a service.
    if (withoutPercentage(id)) {
        return id + (rate != nullptr && rate->service ? "S1" : "1");
    }
    int place = 0;
    for (const auto& r : rates) {
        // Counts just the rates with a percentage, up to and including this one. If it is the
        // second of them, a service at 500 basis points, the code is "02S0500".
        place += withoutPercentage(r.id) ? 0 : 1;
        // Compares addresses, so the loop must run over references to the same table findRate
        // searched.
        if (&r == rate) {
            break;
        }
    }
    // With the rate gone from the table, the first letter of its id decides, and place and
    // percentage are written as zeros: "00S0000" or "00T0000".
    const bool service = rate != nullptr ? rate->service : id.starts_with("S");
    return number(rate != nullptr ? place : 0, 2) + (service ? "S" : "T") +
           number(rate != nullptr ? rate->basisPoints : 0, 4);
}

std::vector<Partial> reductionPartials(const ReductionRows& reduction,
                                       const std::vector<const ReceiptRows*>& dayReceipts,
                                       const std::vector<TaxRate>& rates) {
    std::vector<Partial> partials;
    std::map<std::string, std::int64_t> byRate;
    std::int64_t nonFiscal = 0;
    for (const auto& [name, cents] : reduction.totalizers) {
        const auto split = total::SplitTotalKey::parse(name);
        // Stored totals whose name is not a split key have no place among the partials.
        if (!split) {
            continue;
        }
        if (split->kind() == total::SplitTotalKey::Kind::TaxRate && cents != 0) {
            byRate[split->rateId()] = cents;
        } else if (split->kind() == total::SplitTotalKey::Kind::Totalizer) {
            nonFiscal += cents;
        }
    }
    for (const auto& rate : rates) {  // in the table's order; rates no longer configured after them
        if (const auto found = byRate.find(rate.id); found != byRate.end()) {
            partials.push_back({rateCode(rates, rate.id), found->second});
            // Removing the rate leaves in `byRate` just those no longer configured, and keeps an
            // id that appears twice in the table from being written twice.
            byRate.erase(found);
        }
    }
    for (const auto& [id, cents] : byRate) {
        partials.push_back({rateCode(rates, id), cents});
    }
    ServiceShare service;
    for (const ReceiptRows* r : dayReceipts) {
        addReceipt(*r, rates, service);
    }
    const FiscalMemoryRecord& z = reduction.record;
    addSplit(partials, "Can-T", "Can-S", z.cancelledCents, service.cancelled);
    addSplit(partials, "DT", "DS", z.discountCents, service.discount);
    addSplit(partials, "AT", "AS", z.surchargeCents, service.surcharge);
    // The non-fiscal totalizers appear here as one sum; their single amounts go into the E17
    // records.
    if (nonFiscal != 0) {
        partials.push_back({"OPNF", nonFiscal});
    }
    return partials;
}

}  // namespace zavro::emu::legal
