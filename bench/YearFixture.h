// A printer that has lived a year of a busy till, built through the library's own calls: every
// kind of document a till issues, the days moved on the printer's own clock. The benchmarks run
// on it beside a new printer; a test builds a small one.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace zavro::emu {
class ControlPanel;
}

namespace bench {

struct YearSize {
    int days = 300;
    int receiptsPerDay = 500;
    int itemsPerReceipt = 10;
};

// Each day, on the printer's clock from `firstDay` at 08:00 on: the day's opening, a change fund,
// `receiptsPerDay` fiscal receipts of `itemsPerReceipt` items (with item and subtotal adjustments,
// cancelled items, split payments, change, card payments with their vouchers, payment moves and
// receipts cancelled after their close), non-fiscal receipts, a withdrawal, a management report,
// an X reading, and the Z. The port is left closed with every day reduced.
// `folder` must not hold a printer yet. False with `error` naming the refused call.
// `hostNow` is the host's time as the library's printer reads it (tests give theirs).
using HostClock = std::time_t (*)();
inline std::time_t hostTime() {
    return std::time(nullptr);
}
bool buildYear(const std::filesystem::path& folder, const YearSize& size, std::string& error,
               HostClock hostNow = hostTime);

// The first day's date as the clock's text, "YYYY-MM-DD".
inline constexpr const char* kFirstDay = "2025-01-02";

// The printer's clock time that the next day after the year opens at: a day past the last Z.
std::time_t dayAfterYear(const YearSize& size);

// The control panel of the printer in `folder` (one for the run, as `zavro-emu` or the panel keep
// one), or nullptr when its store cannot be opened.
zavro::emu::ControlPanel* controlPanelOf(const std::filesystem::path& folder);

// Sets the printer's clock (port closed) to `when`; false when it was refused.
bool setPrinterClockTo(const std::filesystem::path& folder, std::time_t when, HostClock hostNow = hostTime);

}  // namespace bench
