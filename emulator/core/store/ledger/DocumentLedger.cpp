#include "store/ledger/DocumentLedger.h"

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

std::string name(DocumentColumn column) {
    return std::string(kDocuments.columns[kDocuments.readAt(column)].name);
}

constexpr int at(DocumentColumn column) {
    return ledger::TableOf<DocumentColumn>::bindAt(column);
}

// The columns a receipt changes while it is open, then its id.
std::string headerUpdateSql() {
    std::string sql = "UPDATE documents SET ";
    for (auto column : {DocumentColumn::Phase, DocumentColumn::ConsumerId, DocumentColumn::ConsumerName,
                        DocumentColumn::ConsumerAddress, DocumentColumn::SubtotalDiscount,
                        DocumentColumn::SubtotalCents, DocumentColumn::SubtotalPercent}) {
        sql += name(column) + " = ?" + std::to_string(at(column)) +
               (column == DocumentColumn::SubtotalPercent ? "" : ", ");
    }
    // A header that did not change is left alone, so its page is not written again.
    sql += " WHERE id = ?" + std::to_string(at(DocumentColumn::Id)) + " AND (";
    for (auto column : {DocumentColumn::Phase, DocumentColumn::ConsumerId, DocumentColumn::ConsumerName,
                        DocumentColumn::ConsumerAddress, DocumentColumn::SubtotalDiscount,
                        DocumentColumn::SubtotalCents, DocumentColumn::SubtotalPercent}) {
        sql += name(column) + " IS NOT ?" + std::to_string(at(column)) +
               (column == DocumentColumn::SubtotalPercent ? ")" : " OR ");
    }
    return sql;
}

// A receipt's payment methods over the day: the payments of the receipts and non-fiscal receipts
// closed in it and not cancelled, less the change, which the last payment of each gave back; and
// the day's payment moves, each a row off one method and a row onto another.
constexpr const char* kZPaymentsSql = R"sql(
INSERT INTO z_payments(crz, method, cents)
SELECT ?1, method, sum(cents) FROM (
  SELECT p.method AS method, p.cents - CASE WHEN p.position = (
      SELECT max(q.position) FROM document_payments q WHERE q.document_id = p.document_id)
    THEN d.change_cents ELSE 0 END AS cents
  FROM document_payments p JOIN documents d ON d.id = p.document_id
  WHERE d.day = ?1 AND d.kind IN ('receipt', 'nonfiscal_receipt') AND d.closed_at > 0 AND NOT d.cancelled
    AND NOT EXISTS (SELECT 1 FROM documents c WHERE c.refers_to = d.id
                    AND c.kind IN ('receipt_cancellation', 'nonfiscal_cancellation'))
  UNION ALL
  SELECT p.method, p.cents
  FROM document_payments p JOIN documents m ON m.id = p.document_id
  WHERE m.day = ?1 AND m.kind = 'payment_move')
GROUP BY method
)sql";

}  // namespace

ReceiptItem itemFromRow(const SqliteStatement& row) {
    const auto get = [&](ItemColumn c) { return row.integer(kItems.readAt(c)); };
    const auto text = [&](ItemColumn c) { return row.text(kItems.readAt(c)); };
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

DocumentLedger::DocumentLedger(sqlite3* db)
    : db_(db),
      insertDocument_(db, kDocuments.insertSql()),
      closeDocument_(
          db,
          "UPDATE documents SET closed_at = ?2, total_cents = ?3, change_cents = ?4, cancelled = ?5 "
          "WHERE id = ?1"),
      writeHeader_(db, headerUpdateSql()),
      putItem_(db, kItems.insertSql("INSERT OR REPLACE")),
      putPayment_(db, kPayments.insertSql("INSERT OR REPLACE")),
      putMessage_(db, kMessages.insertSql("INSERT OR REPLACE")) {}

std::int64_t DocumentLedger::issue(const IssuedDocument& d) {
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
        .bind(at(DocumentColumn::Phase), std::int64_t{0})
        .bind(at(DocumentColumn::ConsumerId), std::string_view(""))
        .bind(at(DocumentColumn::ConsumerName), std::string_view(""))
        .bind(at(DocumentColumn::ConsumerAddress), std::string_view(""))
        .bind(at(DocumentColumn::SubtotalDiscount), std::int64_t{1})
        .bind(at(DocumentColumn::SubtotalCents), std::int64_t{0})
        .bind(at(DocumentColumn::SubtotalPercent), std::int64_t{0})
        .bind(at(DocumentColumn::TotalCents), std::int64_t{0})
        .bind(at(DocumentColumn::ChangeCents), std::int64_t{0})
        .bind(at(DocumentColumn::Cancelled), std::int64_t{0});
    return s.run() ? sqlite3_last_insert_rowid(db_) : 0;
}

std::int64_t DocumentLedger::idOfCoo(std::int64_t coo) {
    SqliteStatement query(db_,
                          "SELECT id FROM documents WHERE coo = ?1 AND kind <> 'day_opening' "
                          "ORDER BY id DESC LIMIT 1");
    query.bind(1, coo);
    return query.step() == SQLITE_ROW ? query.integer(0) : 0;
}

bool DocumentLedger::close(std::int64_t id, const DocumentClose& close) {
    return closeDocument_.bind(1, id)
        .bind(2, static_cast<std::int64_t>(close.at))
        .bind(3, close.totalCents)
        .bind(4, close.changeCents)
        .bind(5, close.cancelled)
        .run();
}

bool DocumentLedger::writeHeader(const Receipt& r) {
    return writeHeader_.bind(at(DocumentColumn::Id), r.documentId)
        .bind(at(DocumentColumn::Phase), static_cast<std::int64_t>(r.phase))
        .bindLasting(at(DocumentColumn::ConsumerId), r.consumerId)
        .bindLasting(at(DocumentColumn::ConsumerName), r.consumerName)
        .bindLasting(at(DocumentColumn::ConsumerAddress), r.consumerAddress)
        .bind(at(DocumentColumn::SubtotalDiscount), r.subtotalAdjustment.discount)
        .bind(at(DocumentColumn::SubtotalCents), r.subtotalAdjustment.cents)
        .bind(at(DocumentColumn::SubtotalPercent), r.subtotalAdjustment.percentHundredths)
        .run();
}

bool DocumentLedger::writeItem(std::int64_t id, std::size_t position, const ReceiptItem& item) {
    constexpr auto at = [](ItemColumn column) { return ledger::TableOf<ItemColumn>::bindAt(column); };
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

bool DocumentLedger::writePayment(std::int64_t id, std::size_t position, const Payment& payment) {
    constexpr auto at = [](PaymentColumn column) { return ledger::TableOf<PaymentColumn>::bindAt(column); };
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
    SqliteStatement moves(
        db_, kPayments.selectSql("WHERE document_id IN (SELECT id FROM documents WHERE kind = '" +
                                 std::string(issuedKindRow(IssuedKind::PaymentMove).stored) +
                                 "' AND refers_to = ?1) ORDER BY document_id, position"));
    moves.bind(1, receipt.documentId);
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
    return rc == SQLITE_DONE;
}

std::optional<Receipt> DocumentLedger::receipt(std::int64_t id) {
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
    if (rc != SQLITE_DONE) {
        return std::nullopt;
    }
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

bool DocumentLedger::writeZ(std::int64_t crz,
                            const std::vector<std::pair<std::string, std::int64_t>>& totalizers) {
    SqliteStatement put(db_, ledger::kZTotalizers.insertSql());
    for (const auto& [totalizer, cents] : totalizers) {
        if (!put.bind(1, crz).bind(2, totalizer).bind(3, cents).run()) {
            return false;
        }
    }
    SqliteStatement payments(db_, kZPaymentsSql);
    return payments.bind(1, crz).run();
}

}  // namespace zavro::emu
