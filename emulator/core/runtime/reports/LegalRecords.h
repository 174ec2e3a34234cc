// The records of the legal file, each one line of fixed positions ending in CR LF.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "runtime/reports/LegalTotalizers.h"
#include "store/LegalRows.h"

namespace zavro::emu::legal {

// What E01 says of the file itself: the command that made it, and the reductions and dates it holds
// (zeros where it holds none).
struct FileHeader {
    std::string command;
    std::int64_t firstCrz = 0;
    std::int64_t lastCrz = 0;
    std::int64_t firstDay = 0;  // YYYYMMDD
    std::int64_t lastDay = 0;
};

std::string e01(const LegalRows& rows, const FileHeader& header);
std::string e02(const LegalRows& rows);
std::string e12(const LegalRows& rows, const ReductionRows& reduction);
std::string e13(const ReductionRows& reduction, const Partial& partial);
std::string e14(const ReceiptRows& receipt);
std::string e15(const LegalRows& rows, const ReceiptRows& receipt, const ReceiptItem& item);
std::string e16(const OtherDocument& document);
std::string e17(const ReductionRows& reduction, const std::string& totalizer, std::int64_t cents);
// `method` as the payments name it: its description; kChangeMethod for the day's change.
std::string e18(const ReductionRows& reduction, const std::string& method, std::int64_t cents);
std::string e21(const DocumentPayment& payment);

inline constexpr const char* kChangeMethod = "TROCO";

}  // namespace zavro::emu::legal
