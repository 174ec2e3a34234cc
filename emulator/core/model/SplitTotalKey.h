// The keys of the day's totals that name one tax rate ("tax.T01") or one non-fiscal totalizer
// ("nf.3"), spelled and read here only; the single totals' keys are in TotalKeys.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/FiscalDay.h"

namespace zavro::emu::total {

class SplitTotalKey {
  public:
    enum class Kind { TaxRate, Totalizer };

    static SplitTotalKey taxRate(std::string rateId);
    static SplitTotalKey totalizer(int index);
    // The key a text names; nothing for a single total's key or a text that names no rate or
    // totalizer ("nf." with no index).
    static std::optional<SplitTotalKey> parse(std::string_view text);

    Kind kind() const { return kind_; }
    const std::string& rateId() const { return rateId_; }  // of a TaxRate key
    int totalizerIndex() const { return index_; }          // of a Totalizer key
    std::string text() const;

    // The amount the key names among the day's totals: the slot to set (made when missing), or the
    // amount held (which must be there).
    std::int64_t& slotIn(DayTotals& totals) const;
    std::int64_t amountIn(const DayTotals& totals) const;

  private:
    SplitTotalKey(Kind kind, std::string rateId, int index);

    Kind kind_;
    std::string rateId_;
    int index_;
};

}  // namespace zavro::emu::total
