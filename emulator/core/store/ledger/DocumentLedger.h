// The documents the printer issued, written as rows that stay: a document is inserted when issued,
// its lines as they are registered; what changes while it is open (its own columns, an item's
// cancellation or adjustment) is a revision row of its own, and its close a row of its own too.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/IssuedDocument.h"
#include "model/Receipt.h"
#include "store/SqliteStatement.h"

namespace zavro::emu {

// An item as a row of the items' select (ledger::kItems.selectSql) gives it.
ReceiptItem itemFromRow(const SqliteStatement& row);

// What closing a document fills in.
struct DocumentClose {
    std::time_t at = 0;
    std::int64_t totalCents = 0;
    std::int64_t changeCents = 0;
    bool cancelled = false;  // cancelled while it was open
};

class DocumentLedger {
  public:
    explicit DocumentLedger(sqlite3* db);

    // The new document's id, or 0 when it could not be written; a document opened as a receipt
    // is issued with its own columns as `opened` holds them.
    std::int64_t issue(const IssuedDocument& document, const Receipt* opened = nullptr);
    // The id of the newest document with this COO (never the day opening), 0 when none.
    std::int64_t idOfCoo(std::int64_t coo);
    bool close(std::int64_t id, const DocumentClose& close);

    // A receipt's own columns (phase, consumer, subtotal adjustment) and its lines, by position.
    bool writeHeader(const Receipt& receipt);
    bool writeItem(std::int64_t id, std::size_t position, const ReceiptItem& item);
    bool reviseItem(std::int64_t id, std::size_t position, const ReceiptItem& item);
    bool writePayment(std::int64_t id, std::size_t position, const Payment& payment);
    bool writeMessage(std::int64_t id, std::size_t position, const std::string& line);

    // The receipt with this id as its rows hold it; nullopt when there is none.
    std::optional<Receipt> receipt(std::int64_t id);

    // What a Z keeps beside its fiscal-memory record: its partial totalizers, and what each payment
    // method took over its day (from the day's receipts that stand, change given back).
    bool writeZ(std::int64_t crz, std::vector<std::pair<std::string, std::int64_t>> totalizers);

  private:
    bool applyPaymentMoves(Receipt& receipt);

    sqlite3* db_;
    SqliteStatement insertDocument_;
    SqliteStatement closeDocument_;
    SqliteStatement writeHeader_;
    SqliteStatement hasItem_;
    SqliteStatement putItem_;
    SqliteStatement reviseItem_;
    SqliteStatement putPayment_;
    SqliteStatement putMessage_;
};

}  // namespace zavro::emu
