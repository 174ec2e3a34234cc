// The printer's memory in the legal layout that accounting software reads, grouped by record type:
// E01, E02, every E12, E13, E14, E15, E16, E17, E18 and E21, and last the EAD that signs the lines
// before it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "store/LegalRows.h"

namespace zavro::emu::legal {

// The record types, as bits of the selection a caller may ask for (0 asks for all). A Z's
// non-fiscal totalizers (E17) go with its partial ones, the other documents (E16) with the fiscal
// receipts, and the documents' payments (E21) with the receipts' items.
enum RecordBit : unsigned {
    kE01 = 1,
    kE02 = 2,
    kE12 = 4,
    kE13 = 8,   // and E17
    kE14 = 16,  // and E16
    kE15 = 32,  // and E21
    kE18 = 64,
};
inline constexpr unsigned kAllRecords = 127;
// What the fiscal-memory file holds: no documents.
inline constexpr unsigned kMemoryRecords = kE01 | kE02 | kE12 | kE13 | kE18;

// The codes E01 names the command that made the file by: the whole memory, or a reading of it by
// dates, reductions or documents.
inline constexpr const char* kWholeMemory = "TDM";
inline constexpr const char* kMemoryReading = "RFD";

struct LegalRequest {
    const char* command = kWholeMemory;
    unsigned records = kAllRecords;  // RecordBit values
};

// The records before the EAD, ASCII, every one ending in CR LF.
std::string legalRecords(const LegalRows& rows, const LegalRequest& request);

// The whole file, signed with the key in the printer's `folder`; nothing with `error` set when it
// cannot be signed. The one writer behind every way the file is made.
std::optional<std::string> legalFile(const std::filesystem::path& folder, const LegalRows& rows,
                                     const LegalRequest& request, std::string& error);

}  // namespace zavro::emu::legal
