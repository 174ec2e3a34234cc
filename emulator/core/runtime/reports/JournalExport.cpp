/*
 * Builds the journal as readable text, and the journal and the fiscal memory as binary blocks, all
 * returned as strings. The two binary forms open alike, with a four-byte tag, the layout version
 * and the number of entries, 20 bytes in all; the entries follow in the order given.
 */
#include "runtime/reports/JournalExport.h"

#include "model/DecimalText.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu {

namespace {

constexpr std::int64_t kLayoutVersion = 1;

void appendInt(std::string& out, std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    for (int byte = 0; byte < 8; ++byte) {
        // The low byte goes first whatever the host's byte order: 258 is written as 02 01 and six
        // zero bytes.
        out += static_cast<char>((bits >> (8 * byte)) & 0xFF);
    }
}

}  // namespace

std::string journalText(const std::vector<JournalEntry>& entries) {
    std::string text;
    for (const auto& entry : entries) {
        text += "==== COO " + zeroPadded(entry.coo, 6) + " " + formatDateTime(entry.printedAt) + "\n" +
                entry.text;
    }
    return text;
}

std::string fiscalMemoryBinary(const std::vector<FiscalMemoryRecord>& records) {
    std::string out = "ZVMF";
    appendInt(out, kLayoutVersion);
    appendInt(out, static_cast<std::int64_t>(records.size()));
    for (const auto& r : records) {
        // Nine numbers of eight bytes make each record 72 bytes. Nothing names the fields, so
        // their order here is the format.
        for (const std::int64_t value :
             {r.crz, r.coo, static_cast<std::int64_t>(r.reducedAt), r.grossCents, r.cancelledCents,
              r.discountCents, r.surchargeCents, r.netCents, r.grandTotalCents}) {
            appendInt(out, value);
        }
    }
    return out;
}

std::string journalBinary(const std::vector<JournalEntry>& entries) {
    std::string out = "ZVMD";
    appendInt(out, kLayoutVersion);
    appendInt(out, static_cast<std::int64_t>(entries.size()));
    for (const auto& entry : entries) {
        appendInt(out, entry.id);
        appendInt(out, entry.coo);
        appendInt(out, static_cast<std::int64_t>(entry.printedAt));
        // The length in bytes goes before the text, which has no end mark, so a reader can find
        // the next entry.
        appendInt(out, static_cast<std::int64_t>(entry.text.size()));
        out += entry.text;
    }
    return out;
}

}  // namespace zavro::emu
