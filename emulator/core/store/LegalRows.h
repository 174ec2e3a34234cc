// The rows the legal file of the memory is made of, read over a read-only connection in one read
// transaction: the device state, the Z records with what each kept, and the fiscal receipts.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/DeviceState.h"
#include "model/FiscalMemoryRecord.h"
#include "model/Receipt.h"

namespace zavro::emu {

// What a span of the memory takes: everything, or the Z records and receipts whose movement date
// (YYYYMMDD), COO or CRZ (a receipt's: the Z that closes its day) lies in [from, to].
struct RowSpan {
    enum class By { Everything, Dates, Coo, Crz };
    By by = By::Everything;
    std::int64_t from = 0;
    std::int64_t to = 0;
};

using NamedCents = std::vector<std::pair<std::string, std::int64_t>>;

struct ReductionRows {
    FiscalMemoryRecord record;
    NamedCents totalizers;  // "tax.<rate id>", "cancelled", ...; none for a Z of an earlier layout
    NamedCents payments;    // payment method number, what it took over the day
};

struct ReceiptRows {
    Receipt receipt;  // numbers, consumer, items and the subtotal's adjustment
    std::int64_t day = 0;
    std::int64_t movementDate = 0;
    std::time_t issuedAt = 0;
    bool cancelledOpen = false;   // cancelled before it was paid
    bool cancelledAfter = false;  // a later document cancelled it
    bool inSpan = false;          // else it is only there for the totals of its day's Z

    bool cancelled() const { return cancelledOpen || cancelledAfter; }
};

struct LegalRows {
    DeviceState state;
    std::vector<ReductionRows> reductions;  // those of the span, by CRZ
    // Closed fiscal receipts kept as rows, by COO: those of the span and every other one of the
    // days of the span's Z records.
    std::vector<ReceiptRows> receipts;
    std::time_t firstIssuedAt = 0;  // the printer's first document, 0 before any

    bool empty() const;
};

// nullopt with `error` set when the store cannot be read.
std::optional<LegalRows> readLegalRows(const std::filesystem::path& storeFile, const RowSpan& span,
                                       std::string& error);

}  // namespace zavro::emu
