// The printer's memory in the legal layout that accounting software reads: E01 and E02, then per Z
// its E12, E13s and E18s, then each fiscal receipt as an E14 followed by its E15s.
#pragma once

#include <string>

#include "store/LegalRows.h"

namespace zavro::emu::legal {

// The record types, as bits of the selection a caller may ask for (0 asks for all).
enum RecordBit : unsigned {
    kE01 = 1,
    kE02 = 2,
    kE12 = 4,
    kE13 = 8,
    kE14 = 16,
    kE15 = 32,
    kE18 = 64,
};
inline constexpr unsigned kAllRecords = 127;
// What the fiscal-memory file holds: no documents.
inline constexpr unsigned kMemoryRecords = kE01 | kE02 | kE12 | kE13 | kE18;

// The command codes E01 names the file's maker by: the whole memory, or a range by dates, COO or CRZ.
inline constexpr const char* kWholeMemory = "TOT";
inline constexpr const char* kByDates = "DAT";
inline constexpr const char* kByCoo = "COO";
inline constexpr const char* kByCrz = "CRZ";

struct LegalRequest {
    const char* command = kWholeMemory;
    unsigned records = kAllRecords;  // RecordBit values
};

// The file, ASCII, every record ending in CR LF.
std::string legalFile(const LegalRows& rows, const LegalRequest& request);

}  // namespace zavro::emu::legal
