// The rows the legal file of the memory is made of, read over a read-only connection in one read
// transaction: the device state, the Z records with what each kept, the fiscal receipts, every
// other document and the documents' payments.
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
    NamedCents totalizers;         // "tax.<rate id>", "cancelled", ...; none for a Z of an earlier layout
    NamedCents tendered;           // payment method, what it took over the day, change not deducted
    std::int64_t changeCents = 0;  // the change given that day

    bool keptTotalizers() const { return !totalizers.empty(); }
};

// A document other than a fiscal receipt or the day's opening.
struct OtherDocument {
    std::string kind;  // as the store names it ("x_reading", "z_reduction", ...)
    std::int64_t coo = 0;
    std::int64_t gnf = 0;
    std::int64_t grg = 0;
    std::int64_t cdc = 0;
    std::int64_t crz = 0;  // the Z that closes its day (its own, for a Z)
    std::time_t closedAt = 0;
    std::int64_t movementDate = 0;  // YYYYMMDD
};

// A payment of a fiscal or non-fiscal receipt, and how much of it was taken back: all of it when its
// document was cancelled after it was paid, the amount moved off it by a payment move.
struct DocumentPayment {
    std::int64_t coo = 0;
    std::int64_t ccf = 0;  // 0 for a non-fiscal receipt
    std::int64_t gnf = 0;  // 0 for a fiscal receipt
    std::string method;
    std::int64_t cents = 0;
    std::int64_t reversedCents = 0;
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
    std::vector<OtherDocument> others;      // those of the span, by COO
    std::vector<DocumentPayment> payments;  // those of the span's receipts, by COO and order paid
    std::time_t firstIssuedAt = 0;          // the printer's first document, 0 before any

    bool empty() const;
};

// Why the rows were not given: the store could not be read, or a row of a sealed day they come
// from fails its chain (`chain`, `message` naming the first that fails, in Portuguese).
struct RowsFault {
    std::string message;
    bool chain = false;
};

// nullopt with `fault` set when the store cannot be read or a sealed day read fails its chain.
std::optional<LegalRows> readLegalRows(const std::filesystem::path& storeFile, const RowSpan& span,
                                       RowsFault& fault);
// As above, with only the message.
std::optional<LegalRows> readLegalRows(const std::filesystem::path& storeFile, const RowSpan& span,
                                       std::string& error);

}  // namespace zavro::emu
