// The keys of the day's single totals in the store, named once: the store's field list and the
// commands that add to a total both use them.
#pragma once

#include <string_view>

namespace zavro::emu::total {

inline constexpr std::string_view kPrintedAt = "printed_at";  // when the printer last printed
inline constexpr std::string_view kGross = "gross";
inline constexpr std::string_view kCancelled = "cancelled";
inline constexpr std::string_view kDiscount = "discount";
inline constexpr std::string_view kSurcharge = "surcharge";
inline constexpr std::string_view kChange = "change";
inline constexpr std::string_view kItemsSold = "items_sold";
inline constexpr std::string_view kLinesTotal = "lines.total";
inline constexpr std::string_view kLinesReports = "lines.reports";
inline constexpr std::string_view kLinesVouchers = "lines.vouchers";
inline constexpr std::string_view kLinesSales = "lines.sales";
inline constexpr std::string_view kLinesPayments = "lines.payments";

}  // namespace zavro::emu::total
