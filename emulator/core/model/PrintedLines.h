// How many lines the printer printed in the day, in all and by kind of document.
#pragma once

#include <cstdint>

namespace zavro::emu {

struct PrintedLines {
    std::int64_t total = 0;
    std::int64_t managementReports = 0;
    std::int64_t vouchers = 0;
    std::int64_t sales = 0;
    std::int64_t payments = 0;

    bool operator==(const PrintedLines&) const = default;
};

}  // namespace zavro::emu
