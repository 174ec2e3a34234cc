/*
 * Converts a split total's key between its text and its typed form, and leads from the key to its
 * amount in the day's totals. parse() and text() share the two prefixes, so a key that text()
 * writes is read back as the same key. The kind decides which of the two maps is used and whether
 * the rate or the index matters.
 */
#include "model/SplitTotalKey.h"

#include <charconv>
#include <utility>

namespace zavro::emu::total {

namespace {

constexpr std::string_view kTaxRatePrefix = "tax.";
constexpr std::string_view kTotalizerPrefix = "nf.";

}  // namespace

SplitTotalKey::SplitTotalKey(Kind kind, std::string rateId, int index)
    : kind_(kind), rateId_(std::move(rateId)), index_(index) {}

SplitTotalKey SplitTotalKey::taxRate(std::string rateId) {
    return SplitTotalKey(Kind::TaxRate, std::move(rateId), 0);
}

SplitTotalKey SplitTotalKey::totalizer(int index) {
    return SplitTotalKey(Kind::Totalizer, {}, index);
}

std::optional<SplitTotalKey> SplitTotalKey::parse(std::string_view text) {
    if (text.starts_with(kTaxRatePrefix)) {
        return taxRate(std::string(text.substr(kTaxRatePrefix.size())));
    }
    if (!text.starts_with(kTotalizerPrefix)) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(kTotalizerPrefix.size());
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first character that does not belong to the number, so the end is
    // compared too: "nf.3" gives 3, while "nf.3x" and an index too large for an int give nothing.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return totalizer(index);
}

std::string SplitTotalKey::text() const {
    if (kind_ == Kind::TaxRate) {
        return std::string(kTaxRatePrefix) + rateId_;
    }
    return std::string(kTotalizerPrefix) + std::to_string(index_);
}

std::int64_t& SplitTotalKey::slotIn(DayTotals& totals) const {
    return kind_ == Kind::TaxRate ? totals.byTaxRateCents[rateId_] : totals.byTotalizerCents[index_];
}

// Uses at() where slotIn() uses operator[], because operator[] may add an entry and so cannot work
// on const totals.
std::int64_t SplitTotalKey::amountIn(const DayTotals& totals) const {
    return kind_ == Kind::TaxRate ? totals.byTaxRateCents.at(rateId_) : totals.byTotalizerCents.at(index_);
}

}  // namespace zavro::emu::total
