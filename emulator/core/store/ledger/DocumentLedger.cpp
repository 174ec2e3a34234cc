/*
 * Adds documents, their lines, closes and revisions to SQLite as rows that no statement here
 * updates or deletes. The chained inserts call zavro_chain inside the statement itself, so the
 * order of the calls is the order of the chain. That function, the tables and the _now views must
 * therefore exist on the connection before these statements are prepared. A header or an item is
 * compared with its _now view, so writing an unchanged state again adds no row. Reading goes the
 * other way: receipt() gathers the rows and replays the payment moves over them. No transaction is
 * begun here, so grouping writes is up to the caller.
 */
#include "store/ledger/DocumentLedger.h"

#include <algorithm>

#include "store/ledger/LedgerTables.h"

namespace zavro::emu {

namespace {

using ledger::DocumentColumn;
using ledger::ItemColumn;
using ledger::kDocuments;
using ledger::kItems;
using ledger::kMessages;
using ledger::kPayments;
using ledger::MessageColumn;
using ledger::PaymentColumn;

// Each table has its own enumerator and its own positions, so the functions that write to another
// table declare a local `at` that hides this one. The first column, enumerator value 0, binds at
// ?1.
constexpr int at(DocumentColumn column) {
    return ledger::TableOf<DocumentColumn>::bindAt(column);
}

using ledger::DocumentCloseColumn;
using ledger::DocumentRevisionColumn;
using ledger::ItemRevisionColumn;

// The values of a chained insert into `table` whose column `numbered` (bound nowhere) takes the next
// number among the rows of the same document: ?1 … ?n with that one made.
template <class Table>
std::string numberedValues(const Table& table, std::size_t numbered) {
    std::string values;
    // Stops one short of the end: the last column is the chain, which is appended below.
    for (std::size_t i = 0; i + 1 < table.columns.size(); ++i) {
        // The other columns keep the number of their own place, so bindAt still fits them and the
        // numbered one leaves a gap: with `numbered` 1 the list reads ?1, (SELECT …), ?3. The
        // first revision of a document gets 0 + 1 = 1. The series runs over the document and not
        // over each item, so if item 1 takes revision 1, a change to item 2 takes 2. Needs
        // document_id to be the table's first column.
        values += std::string(i == 0 ? "" : ", ") +
                  (i == numbered ? "(SELECT ifnull(max(revision), 0) + 1 FROM " + std::string(table.table) +
                                       " WHERE document_id = ?1)"
                                 : "?" + std::to_string(i + 1));
    }
    // The value list stands twice, as the columns and as the arguments of zavro_chain, so the hash
    // covers the revision number as well. The SELECT form lets the caller append a WHERE, and a
    // row it turns away does not move the head of the chain.
    return "INSERT INTO " + std::string(table.table) + "(" + table.columnList() + ") SELECT " + values +
           ", zavro_chain('" + std::string(table.table) + "', " + values + ") ";
}

// A revision of a receipt's own columns, only when they differ from what the document now stands at.
std::string headerRevisionSql() {
    const auto at = [](DocumentRevisionColumn c) {
        return ledger::TableOf<DocumentRevisionColumn>::bindAt(c);
    };
    std::string changed;
    // These are the columns a receipt may change after it is issued. A new one must be listed here
    // and bound in writeHeader, or its change alone would add no revision.
    for (auto column : {DocumentRevisionColumn::Phase, DocumentRevisionColumn::ConsumerId,
                        DocumentRevisionColumn::ConsumerName, DocumentRevisionColumn::ConsumerAddress,
                        DocumentRevisionColumn::SubtotalDiscount, DocumentRevisionColumn::SubtotalCents,
                        DocumentRevisionColumn::SubtotalPercent}) {
        // IS NOT compares NULL as a value; with <> a change from or to NULL would give NULL and be
        // missed. The name comes from the revisions table but is looked up in documents_now, so
        // both must call the column the same.
        changed +=
            std::string(changed.empty() ? "" : " OR ") +
            std::string(ledger::kDocumentRevisions.columns[ledger::kDocumentRevisions.readAt(column)].name) +
            " IS NOT ?" + std::to_string(at(column));
    }
    // The comparison is with the present state and not with the row first issued: a phase going 1,
    // 2, 1 adds a revision for each change, since the last 1 is compared with 2. An id that
    // documents_now does not hold adds nothing.
    return numberedValues(ledger::kDocumentRevisions,
                          ledger::kDocumentRevisions.readAt(DocumentRevisionColumn::Revision)) +
           "WHERE EXISTS (SELECT 1 FROM documents_now WHERE id = ?1 AND (" + changed + "))";
}

// An item's cancellation or adjustment, only when it differs from what the item now stands at.
std::string itemRevisionSql() {
    const auto at = [](ItemRevisionColumn c) { return ledger::TableOf<ItemRevisionColumn>::bindAt(c); };
    std::string changed;
    // What was sold (code, quantity, price) is not in this list, so a difference there does not
    // make a revision.
    for (auto column : {ItemRevisionColumn::CancelledQuantityMilli, ItemRevisionColumn::CancelledCents,
                        ItemRevisionColumn::AdjustmentDiscount, ItemRevisionColumn::AdjustmentCents,
                        ItemRevisionColumn::AdjustmentPercent}) {
        changed += std::string(changed.empty() ? "" : " OR ") +
                   std::string(ledger::kItemRevisions.columns[ledger::kItemRevisions.readAt(column)].name) +
                   " IS NOT ?" + std::to_string(at(column));
    }
    // The position belongs in the test: with the document alone, another item with different
    // values would make the EXISTS true and add a revision for an unchanged item.
    return numberedValues(ledger::kItemRevisions,
                          ledger::kItemRevisions.readAt(ItemRevisionColumn::Revision)) +
           "WHERE EXISTS (SELECT 1 FROM document_items_now WHERE document_id = ?1 AND position = ?" +
           std::to_string(at(ItemRevisionColumn::Position)) + " AND (" + changed + "))";
}

// A line is written once, when it is new; what changes on it later is a revision of its own.
constexpr const char* kNewLine =
    "WHERE NOT EXISTS (SELECT 1 FROM {} WHERE document_id = ?1 AND position = ?2)";

// The insert for a line that is kept as first written: a second write at the same document and
// position selects no row, so a payment written as 500 cents and again as 700 stays at 500. ?1 and
// ?2 are fixed in the text, so the table must begin with document_id and position.
template <class Table>
std::string newLineSql(const Table& table) {
    std::string rest(kNewLine);
    rest.replace(rest.find("{}"), 2, std::string(table.table));
    return table.chainedInsertSql(rest);
}

// A receipt's payment methods over the day: the payments of the receipts and non-fiscal receipts
// closed in it and not cancelled, less the change, which the last payment of each gave back; and
// the day's payment moves, each a row off one method and a row onto another.
constexpr const char* kZPaymentsSql = R"sql(
INSERT INTO z_payments(crz, method, cents, chain)
SELECT ?1, method, sum(cents), zavro_chain('z_payments', ?1, method, sum(cents)) FROM (
  SELECT p.method AS method, p.cents - CASE WHEN p.position = (
      SELECT max(q.position) FROM document_payments q WHERE q.document_id = p.document_id)
    THEN d.change_cents ELSE 0 END AS cents
  FROM document_payments p JOIN documents_now d ON d.id = p.document_id
  WHERE d.day = ?1 AND d.kind IN ('receipt', 'nonfiscal_receipt') AND d.closed_at > 0 AND NOT d.cancelled
    AND NOT EXISTS (SELECT 1 FROM documents c WHERE c.refers_to = d.id
                    AND c.kind IN ('receipt_cancellation', 'nonfiscal_cancellation'))
  UNION ALL
  SELECT p.method, p.cents
  FROM document_payments p JOIN documents m ON m.id = p.document_id
  WHERE m.day = ?1 AND m.kind = 'payment_move')
GROUP BY method ORDER BY method
)sql";

}  // namespace

ReceiptItem itemFromRow(const SqliteStatement& row) {
    const auto get = [&](ItemColumn c) { return row.integer(kItems.readAt(c)); };
    const auto text = [&](ItemColumn c) { return row.text(kItems.readAt(c)); };
    // The values are positional and must follow the order of ReceiptItem's members. Several
    // neighbours are plain integers, so swapping two of them would still compile.
    return {static_cast<int>(get(ItemColumn::Number)),
            text(ItemColumn::Code),
            text(ItemColumn::Description),
            text(ItemColumn::Unit),
            text(ItemColumn::Tax),
            get(ItemColumn::QuantityMilli),
            get(ItemColumn::PriceMilli),
            get(ItemColumn::GrossCents),
            get(ItemColumn::CancelledQuantityMilli),
            get(ItemColumn::CancelledCents),
            {get(ItemColumn::AdjustmentDiscount) != 0, get(ItemColumn::AdjustmentCents),
             get(ItemColumn::AdjustmentPercent)},
            get(ItemColumn::Truncated) != 0,
            static_cast<int>(get(ItemColumn::QuantityDecimals))};
}

// `db` is borrowed: the ledger does not close it, and it must outlive the ledger. putItem_ carries
// no guard against a line already there, unlike the payment and message inserts, so it must run
// only after hasItem_ has found nothing, as writeItem does.
DocumentLedger::DocumentLedger(sqlite3* db)
    : db_(db),
      insertDocument_(db, kDocuments.chainedInsertSql()),
      // A document closes once: a station's document that ends after it (an endorsement, a cheque)
      // leaves its close as it was.
      closeDocument_(db,
                     ledger::kDocumentCloses.chainedInsertSql(
                         "WHERE NOT EXISTS (SELECT 1 FROM documents_now WHERE id = ?1 AND closed_at > 0)")),
      writeHeader_(db, headerRevisionSql()),
      hasItem_(db, "SELECT 1 FROM document_items WHERE document_id = ?1 AND position = ?2"),
      // Whether an item is new is asked first, so that a new one goes in as one row of VALUES.
      putItem_(db, kItems.chainedInsertSql()),
      reviseItem_(db, itemRevisionSql()),
      putPayment_(db, newLineSql(kPayments)),
      putMessage_(db, newLineSql(kMessages)) {}

// Writes the document as it stands at its opening. Total, change, cancelled and closing time go in
// as 0 and this row is not updated later; close() adds them as a row of another table.
std::int64_t DocumentLedger::issue(const IssuedDocument& d, const Receipt* opened) {
    // Without an opened receipt the columns come from an empty one, with phase and discount flag
    // set apart below. The copy is local to the function because the consumer texts are bound as
    // views into it and it must last until run().
    const Receipt header = opened != nullptr ? *opened : Receipt{};
    SqliteStatement& s = insertDocument_;
    s.bind(at(DocumentColumn::Kind), issuedKindRow(d.kind).stored)
        .bind(at(DocumentColumn::Coo), d.coo)
        .bind(at(DocumentColumn::Day), d.day)
        .bind(at(DocumentColumn::MovementDate), d.movementDate)
        .bind(at(DocumentColumn::IssuedAt), static_cast<std::int64_t>(d.issuedAt))
        .bind(at(DocumentColumn::ClosedAt), std::int64_t{0})
        .bind(at(DocumentColumn::Ccf), d.ccf)
        .bind(at(DocumentColumn::Gnf), d.gnf)
        .bind(at(DocumentColumn::Grg), d.grg)
        .bind(at(DocumentColumn::Cdc), d.cdc)
        .bind(at(DocumentColumn::RefersTo), d.refersTo)
        .bind(at(DocumentColumn::EarlierLayout), std::int64_t{0})
        .bind(at(DocumentColumn::Phase),
              static_cast<std::int64_t>(opened != nullptr ? header.phase : ReceiptPhase{}))
        .bind(at(DocumentColumn::ConsumerId), std::string_view(header.consumerId))
        .bind(at(DocumentColumn::ConsumerName), std::string_view(header.consumerName))
        .bind(at(DocumentColumn::ConsumerAddress), std::string_view(header.consumerAddress))
        .bind(at(DocumentColumn::SubtotalDiscount),
              opened != nullptr ? header.subtotalAdjustment.discount : true)
        .bind(at(DocumentColumn::SubtotalCents), header.subtotalAdjustment.cents)
        .bind(at(DocumentColumn::SubtotalPercent), header.subtotalAdjustment.percentHundredths)
        .bind(at(DocumentColumn::TotalCents), std::int64_t{0})
        .bind(at(DocumentColumn::ChangeCents), std::int64_t{0})
        .bind(at(DocumentColumn::Cancelled), std::int64_t{0});
    // The id has to be taken straight after the insert, since the next insert on this connection
    // into a rowid table replaces it.
    return s.run() ? sqlite3_last_insert_rowid(db_) : 0;
}

std::int64_t DocumentLedger::idOfCoo(std::int64_t coo) {
    // Ids grow with issue, so the highest is the newest. If receipt 40 and day opening 41 both
    // carry COO 120, the answer is 40. A failed read gives 0 just as a missing document does.
    SqliteStatement query(db_,
                          "SELECT id FROM documents WHERE coo = ?1 AND kind <> 'day_opening' "
                          "ORDER BY id DESC LIMIT 1");
    query.bind(1, coo);
    return query.step() == SQLITE_ROW ? query.integer(0) : 0;
}

bool DocumentLedger::close(std::int64_t id, const DocumentClose& close) {
    constexpr auto at = [](DocumentCloseColumn c) { return ledger::TableOf<DocumentCloseColumn>::bindAt(c); };
    // The time must be above 0: the guard of this statement and the Z's payments both take
    // closed_at > 0 as the sign of a closed document. A close at 0 would neither block a second
    // one nor count in the Z.
    return closeDocument_.bind(at(DocumentCloseColumn::DocumentId), id)
        .bind(at(DocumentCloseColumn::ClosedAt), static_cast<std::int64_t>(close.at))
        .bind(at(DocumentCloseColumn::TotalCents), close.totalCents)
        .bind(at(DocumentCloseColumn::ChangeCents), close.changeCents)
        .bind(at(DocumentCloseColumn::Cancelled), close.cancelled)
        .run();
}

bool DocumentLedger::writeHeader(const Receipt& r) {
    constexpr auto at = [](DocumentRevisionColumn c) {
        return ledger::TableOf<DocumentRevisionColumn>::bindAt(c);
    };
    // Revision is not bound, because the statement makes that number itself. The document id is
    // taken from the receipt, so it must already be the one issue() returned.
    return writeHeader_.bind(at(DocumentRevisionColumn::DocumentId), r.documentId)
        .bind(at(DocumentRevisionColumn::Phase), static_cast<std::int64_t>(r.phase))
        .bindLasting(at(DocumentRevisionColumn::ConsumerId), r.consumerId)
        .bindLasting(at(DocumentRevisionColumn::ConsumerName), r.consumerName)
        .bindLasting(at(DocumentRevisionColumn::ConsumerAddress), r.consumerAddress)
        .bind(at(DocumentRevisionColumn::SubtotalDiscount), r.subtotalAdjustment.discount)
        .bind(at(DocumentRevisionColumn::SubtotalCents), r.subtotalAdjustment.cents)
        .bind(at(DocumentRevisionColumn::SubtotalPercent), r.subtotalAdjustment.percentHundredths)
        .run();
}

// A new item is its row as sold; an item the file holds already gets a revision, when what it now
// stands at changed.
bool DocumentLedger::writeItem(std::int64_t id, std::size_t position, const ReceiptItem& item) {
    constexpr auto at = [](ItemColumn column) { return ledger::TableOf<ItemColumn>::bindAt(column); };
    // `position` is the item's lasting identity within its document; the same item must come with
    // the same one each time, or it would be taken for a new sale.
    hasItem_.bind(1, id).bind(2, static_cast<std::int64_t>(position));
    const int found = hasItem_.step();
    // Reset before going on: a statement left on its row keeps its read open, and SQLite refuses
    // new bindings on it at the next call. The result is already held in `found`.
    hasItem_.reset();
    if (found == SQLITE_ROW) {
        return reviseItem(id, position, item);
    }
    // Neither a row nor the end means the lookup failed. Treating that as absent could put the
    // same item in twice, so nothing is written.
    if (found != SQLITE_DONE) {
        return false;
    }
    // The cancellation and adjustment go in as they stand now, so an item adjusted before its
    // first write carries that in its own row and needs no revision for it.
    return putItem_.bind(at(ItemColumn::DocumentId), id)
        .bind(at(ItemColumn::Position), static_cast<std::int64_t>(position))
        .bind(at(ItemColumn::Number), item.number)
        .bindLasting(at(ItemColumn::Code), item.code)
        .bindLasting(at(ItemColumn::Description), item.description)
        .bindLasting(at(ItemColumn::Unit), item.unit)
        .bindLasting(at(ItemColumn::Tax), item.taxId)
        .bind(at(ItemColumn::QuantityMilli), item.quantityMilli)
        .bind(at(ItemColumn::PriceMilli), item.unitPriceMilli)
        .bind(at(ItemColumn::GrossCents), item.grossCents)
        .bind(at(ItemColumn::CancelledQuantityMilli), item.cancelledQuantityMilli)
        .bind(at(ItemColumn::CancelledCents), item.cancelledCents)
        .bind(at(ItemColumn::AdjustmentDiscount), item.adjustment.discount)
        .bind(at(ItemColumn::AdjustmentCents), item.adjustment.cents)
        .bind(at(ItemColumn::AdjustmentPercent), item.adjustment.percentHundredths)
        .bind(at(ItemColumn::Truncated), item.truncated)
        .bind(at(ItemColumn::QuantityDecimals), static_cast<std::int64_t>(item.quantityDecimals))
        .run();
}

// An item already written: what changed on it is a revision of its own.
bool DocumentLedger::reviseItem(std::int64_t id, std::size_t position, const ReceiptItem& item) {
    constexpr auto revised = [](ItemRevisionColumn c) {
        return ledger::TableOf<ItemRevisionColumn>::bindAt(c);
    };
    // May be called directly for an item known to be written. If the item stands at 0 cents
    // cancelled, a call with 250 adds a revision, and the same call again finds 250 and adds none.
    // For a position the document does not hold, no row is added.
    return reviseItem_.bind(revised(ItemRevisionColumn::DocumentId), id)
        .bind(revised(ItemRevisionColumn::Position), static_cast<std::int64_t>(position))
        .bind(revised(ItemRevisionColumn::CancelledQuantityMilli), item.cancelledQuantityMilli)
        .bind(revised(ItemRevisionColumn::CancelledCents), item.cancelledCents)
        .bind(revised(ItemRevisionColumn::AdjustmentDiscount), item.adjustment.discount)
        .bind(revised(ItemRevisionColumn::AdjustmentCents), item.adjustment.cents)
        .bind(revised(ItemRevisionColumn::AdjustmentPercent), item.adjustment.percentHundredths)
        .run();
}

bool DocumentLedger::writePayment(std::int64_t id, std::size_t position, const Payment& payment) {
    constexpr auto at = [](PaymentColumn column) { return ledger::TableOf<PaymentColumn>::bindAt(column); };
    // The stored method is not changed afterwards: moving an amount to another method is a
    // payment_move document of its own, which applyPaymentMoves lays over these rows when the
    // receipt is read.
    return putPayment_.bind(at(PaymentColumn::DocumentId), id)
        .bind(at(PaymentColumn::Position), static_cast<std::int64_t>(position))
        .bindLasting(at(PaymentColumn::Method), payment.method)
        .bindLasting(at(PaymentColumn::Description), payment.description)
        .bind(at(PaymentColumn::Cents), payment.cents)
        .run();
}

bool DocumentLedger::writeMessage(std::int64_t id, std::size_t position, const std::string& line) {
    constexpr auto at = [](MessageColumn column) { return ledger::TableOf<MessageColumn>::bindAt(column); };
    return putMessage_.bind(at(MessageColumn::DocumentId), id)
        .bind(at(MessageColumn::Position), static_cast<std::int64_t>(position))
        .bindLasting(at(MessageColumn::Text), line)
        .run();
}

// The payment moves made on the receipt since its close, in the order made: each move's rows are
// the amount off its source method (negative) and onto its target.
bool DocumentLedger::applyPaymentMoves(Receipt& receipt) {
    // Finds the moves through the documents that refer to this receipt; their rows lie in the
    // payments table under the move's own id, which is why receipt() does not meet them among the
    // receipt's payments.
    SqliteStatement moves(
        db_, kPayments.selectSql("WHERE document_id IN (SELECT id FROM documents WHERE kind = '" +
                                 std::string(issuedKindRow(IssuedKind::PaymentMove).stored) +
                                 "' AND refers_to = ?1) ORDER BY document_id, position"));
    moves.bind(1, receipt.documentId);
    // Carries the source method from a negative row to the positive one after it. This rests on
    // the ORDER BY and on the source having the lower position: the rows cash -2000 and card 2000
    // become movePayment(cash, card, 2000).
    std::string from;
    int rc = SQLITE_OK;
    while ((rc = moves.step()) == SQLITE_ROW) {
        const std::int64_t cents = moves.integer(kPayments.readAt(PaymentColumn::Cents));
        const std::string method = moves.text(kPayments.readAt(PaymentColumn::Method));
        if (cents < 0) {
            from = method;
        } else {
            receipt.movePayment(from, method, cents);
        }
    }
    // A receipt without moves ends at once and succeeds. After a failed read some moves may
    // already be applied, so the caller must drop the receipt, as receipt() does.
    return rc == SQLITE_DONE;
}

std::optional<Receipt> DocumentLedger::receipt(std::int64_t id) {
    // Selected through the table's readFrom view when it names one, so that revisions and the
    // close can show in the columns; the bare table would give them as issued.
    SqliteStatement header(db_, kDocuments.selectSql("WHERE id = ?1"));
    header.bind(1, id);
    if (header.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    const auto column = [&](DocumentColumn c) { return kDocuments.readAt(c); };
    Receipt r;
    r.documentId = id;
    r.phase = static_cast<ReceiptPhase>(header.integer(column(DocumentColumn::Phase)));
    r.coo = header.integer(column(DocumentColumn::Coo));
    // A fiscal receipt's CCF is its own; other documents only carry the counter as it stood.
    if (header.text(column(DocumentColumn::Kind)) == issuedKindRow(IssuedKind::Receipt).stored) {
        r.ccf = header.integer(column(DocumentColumn::Ccf));
    }
    r.consumerId = header.text(column(DocumentColumn::ConsumerId));
    r.consumerName = header.text(column(DocumentColumn::ConsumerName));
    r.consumerAddress = header.text(column(DocumentColumn::ConsumerAddress));
    r.subtotalAdjustment = {header.integer(column(DocumentColumn::SubtotalDiscount)) != 0,
                            header.integer(column(DocumentColumn::SubtotalCents)),
                            header.integer(column(DocumentColumn::SubtotalPercent))};
    SqliteStatement items(db_, kItems.selectSql("WHERE document_id = ?1 ORDER BY position"));
    items.bind(1, id);
    int rc = SQLITE_OK;
    while ((rc = items.step()) == SQLITE_ROW) {
        r.items.push_back(itemFromRow(items));
    }
    // A loop that stopped on an error would leave a receipt with lines missing, so anything but
    // the end of the rows gives nullopt. The payments and messages below are held to the same
    // rule.
    if (rc != SQLITE_DONE) {
        return std::nullopt;
    }
    // The amounts are as tendered: the change is not taken off here, unlike in the Z's payments.
    SqliteStatement payments(db_, kPayments.selectSql("WHERE document_id = ?1 ORDER BY position"));
    payments.bind(1, id);
    while ((rc = payments.step()) == SQLITE_ROW) {
        r.payments.push_back({payments.text(kPayments.readAt(PaymentColumn::Method)),
                              payments.text(kPayments.readAt(PaymentColumn::Description)),
                              payments.integer(kPayments.readAt(PaymentColumn::Cents))});
    }
    if (rc != SQLITE_DONE) {
        return std::nullopt;
    }
    // Has to follow the loop above, because the moves work on the payments already in `r`.
    if (!applyPaymentMoves(r)) {
        return std::nullopt;
    }
    SqliteStatement messages(db_, kMessages.selectSql("WHERE document_id = ?1 ORDER BY position"));
    messages.bind(1, id);
    while ((rc = messages.step()) == SQLITE_ROW) {
        r.messageLines.push_back(messages.text(kMessages.readAt(MessageColumn::Text)));
    }
    return rc == SQLITE_DONE ? std::optional<Receipt>(std::move(r)) : std::nullopt;
}

bool DocumentLedger::writeZ(std::int64_t crz, std::vector<std::pair<std::string, std::int64_t>> totalizers) {
    // In the order of their key, as the chain reads them back.
    std::sort(totalizers.begin(), totalizers.end());
    SqliteStatement put(db_, ledger::kZTotalizers.chainedInsertSql());
    for (const auto& [totalizer, cents] : totalizers) {
        // A failure part way leaves the earlier totalizers inserted and the chain moved on, so the
        // caller needs a transaction around the whole Z to undo them.
        if (!put.bind(1, crz).bind(2, totalizer).bind(3, cents).run()) {
            return false;
        }
    }
    // The one number serves as the Z's crz and as the day of its documents. With 5000 on card,
    // then 5000 in cash and 1000 change, the receipt gives card 5000 and cash 4000; a move of 2000
    // from cash to card makes them 7000 and 2000. A move counts in the day it was made, even if
    // its receipt is from an earlier one. The day's documents must all be written before this
    // runs.
    SqliteStatement payments(db_, kZPaymentsSql);
    return payments.bind(1, crz).run();
}

}  // namespace zavro::emu
