// A Z's partial totalizers as the legal file names them: the tax rates by their code ("01T1800",
// "F1", "IS1"), cancellations, discounts and surcharges split between ICMS and ISSQN, and the
// non-fiscal operations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Settings.h"
#include "store/LegalRows.h"

namespace zavro::emu::legal {

struct Partial {
    std::string code;
    std::int64_t cents = 0;
};

// "nnTdddd" or "nnSdddd" for a percentage rate, nn its place among the percentage rates of the
// table; "F1", "I1", "N1" (ICMS) and "FS1", "IS1", "NS1" (ISSQN) for the rates without one.
std::string rateCode(const std::vector<TaxRate>& rates, const std::string& id);

// The Z's totalizers that hold a value. `dayReceipts` are the receipts of its day kept as rows: the
// ISSQN part of its cancellations, discounts and surcharges is theirs, the rest is ICMS (all of it
// for a day whose receipts were not kept as rows).
std::vector<Partial> reductionPartials(const ReductionRows& reduction,
                                       const std::vector<const ReceiptRows*>& dayReceipts,
                                       const std::vector<TaxRate>& rates);

}  // namespace zavro::emu::legal
