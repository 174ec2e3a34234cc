/*
 * Collects everything the legal file needs from one snapshot of the store and gives it out only if
 * the days it came from pass the chain check. readLegalRows opens the connection and the
 * transaction, readAll fills a LegalRows, and checkDaysRead then checks the range of days those
 * rows touch. The Z records are read first, because their lowest and highest CRZ bound the later
 * queries for totalizers, tendered amounts and receipts. Any failure drops all the rows, so a
 * caller never gets a partial set.
 */
#include "store/LegalRows.h"

#include <algorithm>
#include <limits>
#include <map>

#include "model/PrinterClock.h"
#include "store/ReadOnlyConnection.h"
#include "store/ReadTransaction.h"
#include "store/SqliteStatement.h"
#include "store/StateRows.h"
#include "store/chain/ChainCheck.h"
#include "store/ledger/DocumentLedger.h"
#include "store/ledger/LedgerTables.h"

namespace zavro::emu {

namespace {

using ledger::DocumentColumn;
using ledger::ItemColumn;
using ledger::kDocuments;
using ledger::kItems;

// The receipt query selects two more columns after the ledger's own, so with a Count of 20 they
// would be read at 20 and 21. Their order in the SELECT must match these two constants.
constexpr int kLaterCancelled = static_cast<int>(DocumentColumn::Count);
constexpr int kInSpan = kLaterCancelled + 1;

// The document's own number that decides whether it is in the span (?1 to ?2); `of` names its table.
std::string spanColumn(RowSpan::By by, const std::string& of = "") {
    switch (by) {
        case RowSpan::By::Dates:
            return of + "movement_date BETWEEN ?1 AND ?2";
        case RowSpan::By::Coo:
            return of + "coo BETWEEN ?1 AND ?2";
        case RowSpan::By::Crz:
            return of + "day BETWEEN ?1 AND ?2";
        case RowSpan::By::Everything:
            break;
    }
    // A condition that is true for every row, so callers can put it in a WHERE clause without a
    // special case.
    return "1";
}

// Closed fiscal receipts kept as rows, in the span or of a day in ?3 to ?4.
std::string receiptFilter(RowSpan::By by) {
    // The inner parentheses keep the OR from getting round the kind and closed tests. With a COO
    // span of 100 to 200 that holds Z 3 and Z 4, a receipt with COO 95 on day 3 is also taken,
    // because the totals of Z 3 need it.
    return "kind = 'receipt' AND earlier_layout = 0 AND closed_at > 0 AND ((" + spanColumn(by) +
           ") OR day BETWEEN ?3 AND ?4)";
}

// The same test as spanColumn, made on a record already read. Both include the two ends and must
// stay in step, or the Z records and the documents would cover different spans.
bool inSpan(const FiscalMemoryRecord& record, const RowSpan& span) {
    switch (span.by) {
        case RowSpan::By::Dates:
            return movementDay(record) >= span.from && movementDay(record) <= span.to;
        case RowSpan::By::Coo:
            return record.coo >= span.from && record.coo <= span.to;
        case RowSpan::By::Crz:
            return record.crz >= span.from && record.crz <= span.to;
        case RowSpan::By::Everything:
            break;
    }
    return true;
}

// The order by CRZ is relied on later: front() and back() of the list serve as its lowest and
// highest CRZ.
bool readReductions(sqlite3* db, const RowSpan& span, std::vector<ReductionRows>& reductions) {
    SqliteStatement query(db,
                          "SELECT crz, coo, reduced_at, gross, cancelled, discount, surcharge, net, "
                          "grand_total, movement_date FROM fiscal_memory ORDER BY crz");
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        // The values are placed by position, so the column order of the query must follow the
        // fields of FiscalMemoryRecord.
        const FiscalMemoryRecord record{
            query.integer(0), query.integer(1), query.integer(2), query.integer(3), query.integer(4),
            query.integer(5), query.integer(6), query.integer(7), query.integer(8), query.integer(9)};
        if (inSpan(record, span)) {
            reductions.push_back({record, {}, {}, 0});
        }
    }
    return rc == SQLITE_DONE;
}

// The totalizers each Z of the list kept.
bool readKept(sqlite3* db, const char* sql, std::vector<ReductionRows>& reductions,
              NamedCents ReductionRows::*into) {
    // front() and back() below need at least one element; with no Z there is nothing to fill.
    if (reductions.empty()) {
        return true;
    }
    // The pointers stay good because the vector does not grow while the map is in use.
    std::map<std::int64_t, ReductionRows*> byCrz;
    for (auto& reduction : reductions) {
        byCrz[reduction.record.crz] = &reduction;
    }
    SqliteStatement query(db, sql);
    query.bind(1, reductions.front().record.crz).bind(2, reductions.back().record.crz);
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        // The range can hold a Z that is not in the list: with Z 3 and Z 5 listed, rows of Z 4
        // also come back and are passed over.
        if (const auto found = byCrz.find(query.integer(0)); found != byCrz.end()) {
            (found->second->*into).emplace_back(query.text(1), query.integer(2));
        }
    }
    return rc == SQLITE_DONE;
}

void bindSpan(SqliteStatement& query, const RowSpan& span, const std::vector<ReductionRows>& reductions) {
    query.bind(1, span.from).bind(2, span.to);
    if (reductions.empty()) {
        // BETWEEN 1 AND 0 matches no day, so without a Z only the span's half of the receipt
        // filter selects rows.
        query.bind(3, std::int64_t{1}).bind(4, std::int64_t{0});
    } else {
        query.bind(3, reductions.front().record.crz).bind(4, reductions.back().record.crz);
    }
}

// Builds a receipt from its document row alone; readReceipts adds the items from a second query.
// The row must come from a query that ends with the two extra columns.
ReceiptRows receiptOf(const SqliteStatement& row) {
    const auto get = [&](DocumentColumn c) { return row.integer(kDocuments.readAt(c)); };
    const auto text = [&](DocumentColumn c) { return row.text(kDocuments.readAt(c)); };
    ReceiptRows r;
    r.receipt.documentId = get(DocumentColumn::Id);
    r.receipt.coo = get(DocumentColumn::Coo);
    r.receipt.ccf = get(DocumentColumn::Ccf);
    r.receipt.consumerId = text(DocumentColumn::ConsumerId);
    r.receipt.consumerName = text(DocumentColumn::ConsumerName);
    r.receipt.consumerAddress = text(DocumentColumn::ConsumerAddress);
    r.receipt.subtotalAdjustment = {get(DocumentColumn::SubtotalDiscount) != 0,
                                    get(DocumentColumn::SubtotalCents), get(DocumentColumn::SubtotalPercent)};
    r.day = get(DocumentColumn::Day);
    r.movementDate = get(DocumentColumn::MovementDate);
    r.issuedAt = get(DocumentColumn::IssuedAt);
    r.cancelledOpen = get(DocumentColumn::Cancelled) != 0;
    r.cancelledAfter = row.integer(kLaterCancelled) != 0;
    r.inSpan = row.integer(kInSpan) != 0;
    return r;
}

bool readReceipts(sqlite3* db, const RowSpan& span, LegalRows& rows) {
    // Both queries use this one filter and the same bindings, so the items read are those of the
    // receipts read.
    const std::string filter = receiptFilter(span.by);
    SqliteStatement documents(
        db, "SELECT " + kDocuments.columnList() +
                ", EXISTS(SELECT 1 FROM documents c WHERE c.refers_to = documents_now.id AND c.kind = "
                "'receipt_cancellation'), (" +
                spanColumn(span.by) + ") FROM documents_now WHERE " + filter + " ORDER BY coo");
    bindSpan(documents, span, rows.reductions);
    // Holds indexes and not pointers, because the vector grows while it is filled and may move its
    // elements.
    std::map<std::int64_t, std::size_t> indexOfId;
    int rc = SQLITE_OK;
    while ((rc = documents.step()) == SQLITE_ROW) {
        rows.receipts.push_back(receiptOf(documents));
        indexOfId[rows.receipts.back().receipt.documentId] = rows.receipts.size() - 1;
    }
    if (rc != SQLITE_DONE) {
        return false;
    }
    // Ordering by position within each document lets push_back keep the items in their order on
    // the receipt.
    SqliteStatement items(db, kItems.selectSql("WHERE document_id IN (SELECT id FROM documents_now WHERE " +
                                               filter + ") ORDER BY document_id, position"));
    bindSpan(items, span, rows.reductions);
    while ((rc = items.step()) == SQLITE_ROW) {
        const auto found = indexOfId.find(items.integer(kItems.readAt(ItemColumn::DocumentId)));
        if (found != indexOfId.end()) {
            rows.receipts[found->second].receipt.items.push_back(itemFromRow(items));
        }
    }
    return rc == SQLITE_DONE;
}

// Documents that stand: closed, and neither cancelled while open nor by a later cancellation.
constexpr const char* kStanding =
    "d.closed_at > 0 AND NOT d.cancelled AND NOT EXISTS (SELECT 1 FROM documents c WHERE c.refers_to = "
    "d.id AND c.kind IN ('receipt_cancellation', 'nonfiscal_cancellation'))";

// Takes only documents in the span itself, unlike readReceipts, which adds the rest of each Z's
// day. Non-fiscal receipts, payment moves and cancellations are among them. The day column fills
// crz, and the order of the columns must follow the fields of OtherDocument.
bool readOthers(sqlite3* db, const RowSpan& span, LegalRows& rows) {
    SqliteStatement query(
        db,
        "SELECT kind, coo, gnf, grg, cdc, day, closed_at, movement_date FROM documents_now WHERE kind NOT IN "
        "('receipt', 'day_opening', 'earlier') AND earlier_layout = 0 AND closed_at > 0 AND (" +
            spanColumn(span.by) + ") ORDER BY coo");
    query.bind(1, span.from).bind(2, span.to);
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        rows.others.push_back({query.text(0), query.integer(1), query.integer(2), query.integer(3),
                               query.integer(4), query.integer(5), query.integer(6), query.integer(7)});
    }
    return rc == SQLITE_DONE;
}

// What payment moves took off each receipt's methods: document id and method, cents.
bool readMovedOff(sqlite3* db, std::map<std::pair<std::int64_t, std::string>, std::int64_t>& moved) {
    // A payment move holds a negative payment for the method the money left. Moving 500 from one
    // method to another gives rows of -500 and 500; only the first is summed here, and its sign is
    // turned to give 500.
    SqliteStatement query(
        db,
        "SELECT m.refers_to, p.method, -sum(p.cents) FROM document_payments p JOIN documents m "
        "ON m.id = p.document_id WHERE m.kind = 'payment_move' AND p.cents < 0 "
        "GROUP BY m.refers_to, p.method");
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        moved[{query.integer(0), query.text(1)}] = query.integer(2);
    }
    return rc == SQLITE_DONE;
}

bool readPayments(sqlite3* db, const RowSpan& span, LegalRows& rows) {
    // Read whole, without the span, because a move dated outside the span can still take money off
    // a receipt inside it.
    std::map<std::pair<std::int64_t, std::string>, std::int64_t> moved;
    if (!readMovedOff(db, moved)) {
        return false;
    }
    // A payment move's own payment is the amount it put on the method it moved to.
    SqliteStatement query(db,
                          "SELECT d.id, d.coo, d.kind = 'receipt', d.ccf, d.gnf, p.method, p.cents, NOT (" +
                              std::string(kStanding) +
                              ") FROM document_payments p JOIN documents_now d ON d.id = p.document_id "
                              "WHERE (d.kind IN ('receipt', 'nonfiscal_receipt') OR (d.kind = 'payment_move' "
                              "AND p.cents > 0)) AND d.earlier_layout = 0 AND d.closed_at > 0 AND (" +
                              spanColumn(span.by, "d.") + ") ORDER BY d.coo, p.position");
    query.bind(1, span.from).bind(2, span.to);
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        const bool fiscal = query.integer(2) != 0;
        DocumentPayment payment{query.integer(1),
                                fiscal ? query.integer(3) : 0,
                                fiscal ? 0 : query.integer(4),
                                query.text(5),
                                query.integer(6),
                                0};
        // The last column is true when the document does not stand, and then the whole payment
        // counts as taken back, whatever was moved.
        if (query.integer(7) != 0) {
            payment.reversedCents = payment.cents;
        } else if (auto found = moved.find({query.integer(0), payment.method}); found != moved.end()) {
            // One method can be used in several payments of a receipt, so the moved amount is
            // spread over them in order. With payments of 300 and 400 and 500 moved off, the first
            // gives back 300 and leaves 200, and the second gives back those 200.
            payment.reversedCents = std::min(payment.cents, found->second);
            found->second -= payment.reversedCents;
        }
        rows.payments.push_back(std::move(payment));
    }
    return rc == SQLITE_DONE;
}

// What each method took on each Z's day, change not deducted, and the change given: the payments of
// the receipts and non-fiscal receipts that stand, and the payment moves.
bool readTendered(sqlite3* db, std::vector<ReductionRows>& reductions) {
    if (reductions.empty()) {
        return true;
    }
    std::map<std::int64_t, ReductionRows*> byCrz;
    for (auto& reduction : reductions) {
        byCrz[reduction.record.crz] = &reduction;
    }
    // Shared by both queries, so the change is summed over the same receipts as the payments.
    const std::string standing =
        "d.day BETWEEN ?1 AND ?2 AND d.kind IN ('receipt', 'nonfiscal_receipt') AND " +
        std::string(kStanding);
    // UNION ALL is needed because UNION would merge two equal payments of a day into one. Moves
    // enter with both signs: 500 moved lowers one method and raises the other on the day of the
    // move, and the day's sum stays the same.
    SqliteStatement tendered(
        db,
        "SELECT day, method, sum(cents) FROM (SELECT d.day AS day, p.method AS method, p.cents AS cents "
        "FROM document_payments p JOIN documents_now d ON d.id = p.document_id WHERE " +
            standing +
            " UNION ALL SELECT d.day, p.method, p.cents FROM document_payments p JOIN documents d ON "
            "d.id = p.document_id WHERE d.day BETWEEN ?1 AND ?2 AND d.kind = 'payment_move') "
            "GROUP BY day, method ORDER BY day, method");
    SqliteStatement change(
        db, "SELECT d.day, sum(d.change_cents) FROM documents_now d WHERE " + standing + " GROUP BY d.day");
    int rc = SQLITE_OK;
    for (SqliteStatement* query : {&tendered, &change}) {
        query->bind(1, reductions.front().record.crz).bind(2, reductions.back().record.crz);
        const bool isChange = query == &change;
        while ((rc = query->step()) == SQLITE_ROW) {
            const auto found = byCrz.find(query->integer(0));
            if (found == byCrz.end()) {
                // A day between the first and last Z that the span did not take.
                continue;
            }
            // The change query groups by day alone, so a Z gets at most one such row and can be
            // assigned; a day without one keeps 0.
            if (isChange) {
                found->second->changeCents = query->integer(1);
            } else {
                found->second->tendered.emplace_back(query->text(1), query->integer(2));
            }
        }
        if (rc != SQLITE_DONE) {
            return false;
        }
    }
    return true;
}

// The first failure ends the chain of reads. readReductions must come before the reads that take
// their bounds from the Z list; with the list still empty they would return early or leave out
// receipts.
bool readAll(sqlite3* db, const RowSpan& span, LegalRows& rows) {
    StateRows state(db);
    if (!state.load(rows.state) || !readReductions(db, span, rows.reductions) ||
        !readKept(db, "SELECT crz, totalizer, cents FROM z_totalizers WHERE crz BETWEEN ?1 AND ?2",
                  rows.reductions, &ReductionRows::totalizers) ||
        !readTendered(db, rows.reductions) || !readReceipts(db, span, rows) || !readOthers(db, span, rows) ||
        !readPayments(db, span, rows)) {
        return false;
    }
    // The printer never issues a document dated before the one before it, so the first dated
    // document is the earliest: found at the start of the table, not by reading all of it.
    SqliteStatement first(db,
                          "SELECT coalesce((SELECT issued_at FROM documents WHERE issued_at > 0 ORDER BY id "
                          "LIMIT 1), 0)");
    // The coalesce gives one row even when there is no document, with 0 as its value, so any other
    // result is an error.
    if (first.step() != SQLITE_ROW) {
        return false;
    }
    rows.firstIssuedAt = first.integer(0);
    return true;
}

// The Z records whose days the rows come from: the span's, and those of its receipts and documents.
std::pair<std::int64_t, std::int64_t> daysOf(const LegalRows& rows) {
    // These starting values make from greater than to when there are no rows, which checkDaysRead
    // takes as nothing to check. A Z of 4, a receipt of day 3 and another document of day 6 give 3
    // to 6, with day 5 included. Payments need no pass of their own: each belongs to a receipt or
    // other document already counted.
    std::int64_t from = std::numeric_limits<std::int64_t>::max();
    std::int64_t to = 0;
    const auto take = [&](std::int64_t crz) {
        from = std::min(from, crz);
        to = std::max(to, crz);
    };
    for (const ReductionRows& reduction : rows.reductions) {
        take(reduction.record.crz);
    }
    for (const ReceiptRows& receipt : rows.receipts) {
        take(receipt.day);
    }
    for (const OtherDocument& other : rows.others) {
        take(other.crz);
    }
    return {from, to};
}

// The rows of the sealed days read are checked as they are read: a row edited with the guards
// taken off and put back is found here, not only by `zavro-emu verify`.
bool checkDaysRead(sqlite3* db, const std::filesystem::path& folder, const LegalRows& rows,
                   std::string& error) {
    const auto [from, to] = daysOf(rows);
    if (from > to) {
        return true;
    }
    const auto key = readChainKey(folder, error);
    if (!key) {
        return false;
    }
    // An empty text is the sign of success, so the result serves as both the message and the
    // verdict.
    error = checkSealedDays(db, *key, from, to);
    return error.empty();
}

}  // namespace

// Receipts read only for the totals of their day's Z do not count. Payments need no test, since
// their documents are in the span and so among the receipts or the others.
bool LegalRows::empty() const {
    return reductions.empty() && others.empty() &&
           std::none_of(receipts.begin(), receipts.end(), [](const ReceiptRows& r) { return r.inSpan; });
}

std::optional<LegalRows> readLegalRows(const std::filesystem::path& storeFile, const RowSpan& span,
                                       RowsFault& fault) {
    sqlite3* db = openReadOnly(storeFile, fault.message);
    if (db == nullptr) {
        return std::nullopt;
    }
    LegalRows rows;
    bool read = false;
    {
        // The inner block ends the transaction before the connection is closed.
        const ReadTransaction oneCommit(db);
        read = oneCommit.ok() && readAll(db, span, rows);
        if (!read) {
            // The message is taken while the transaction is still open, because the COMMIT at the
            // end of the block would replace SQLite's last error.
            fault.message = "cannot read the store: " + std::string(sqlite3_errmsg(db));
        } else {
            // Checked in the same snapshot as the reads, so the rows checked are those returned
            // and not ones from a later commit.
            read = checkDaysRead(db, storeFile.parent_path(), rows, fault.message);
            // Set only when the rows were read but the check did not pass, which includes a chain
            // key that cannot be read. A store that cannot be opened or read leaves it false.
            fault.chain = !read;
        }
    }
    sqlite3_close_v2(db);
    return read ? std::optional<LegalRows>(std::move(rows)) : std::nullopt;
}

std::optional<LegalRows> readLegalRows(const std::filesystem::path& storeFile, const RowSpan& span,
                                       std::string& error) {
    RowsFault fault;
    auto rows = readLegalRows(storeFile, span, fault);
    // Replaces the caller's text on success too, so an old message does not remain.
    error = fault.message;
    return rows;
}

}  // namespace zavro::emu
