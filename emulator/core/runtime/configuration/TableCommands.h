// Programming the printer's tables: tax rates, payment methods, non-fiscal totalizers, management
// reports. The day's totals are kept per entry, so the tables change only with the day closed.
#pragma once

#include <string>

#include "model/CallResult.h"
#include "runtime/device/Change.h"

namespace zavro::emu::tables {

inline constexpr std::size_t kMaxTaxRates = 24;
inline constexpr std::size_t kMaxPaymentMethods = 20;
inline constexpr std::size_t kMaxTotalizers = 15;
inline constexpr std::size_t kMaxReports = 15;
inline constexpr std::size_t kMaxNameColumns = 20;

// Adds a rate (hundredths of a percent); its id is the next free "Tx" (ICMS) or "Sx" (ISS).
CallResult addTaxRate(Change& change, int basisPoints, bool service);
CallResult addPaymentMethod(Change& change, int index, const std::string& description, bool allowsVoucher);
// `index` receives the new totalizer's number, or the existing one's when the name is taken.
CallResult addTotalizer(Change& change, const std::string& name, int& index);
CallResult addReport(Change& change, const std::string& name);

}  // namespace zavro::emu::tables
