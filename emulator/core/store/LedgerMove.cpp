/*
 * Turns the documents of an earlier layout into ledger rows, in an order where each step needs the
 * one before. The slot tables are renamed and read, the ledger's tables are created, each run of
 * journal entries becomes a document, and the guards go back. Each receipt the device state still
 * holds is then matched by COO to its document and given its kind, header and lines. The state is
 * shared throughout: it is filled from the slot tables or by the caller, and it carries the new
 * ids out.
 */
#include "store/LedgerMove.h"

#include <array>
#include <map>
#include <string>

#include "store/SqliteStatement.h"
#include "store/StoreLayout.h"
#include "store/ledger/DocumentLedger.h"
#include "store/ledger/LedgerTables.h"

namespace zavro::emu {

namespace {

// The ledger has a table named documents too, so the old tables must change name before the
// ledger's are created.
constexpr const char* kSlotTablesAside = R"sql(
ALTER TABLE documents RENAME TO slot_documents;
ALTER TABLE document_items RENAME TO slot_items;
ALTER TABLE document_payments RENAME TO slot_payments;
ALTER TABLE document_messages RENAME TO slot_messages;
)sql";

constexpr const char* kSlotTablesGone = R"sql(
DROP TABLE slot_documents; DROP TABLE slot_items; DROP TABLE slot_payments; DROP TABLE slot_messages;
)sql";

// The journal's guards come off while its entries learn their documents, and go back after.
constexpr const char* kJournalOpened = R"sql(
DROP TRIGGER journal_no_update;
DROP TRIGGER journal_no_delete;
ALTER TABLE journal ADD COLUMN document_id INTEGER NOT NULL DEFAULT 0;
)sql";

// One document per run of entries with one COO, dated by its first entry; its day is the CRZ of the Z
// that closed it (the first with a COO not below its own).
constexpr const char* kEarlierDocuments = R"sql(
INSERT INTO documents(kind, coo, day, movement_date, issued_at, closed_at, ccf, gnf, grg, cdc, refers_to,
  earlier_layout, phase, consumer_id, consumer_name, consumer_address, subtotal_discount, subtotal_cents,
  total_cents, change_cents, cancelled)
SELECT CASE WHEN EXISTS (SELECT 1 FROM fiscal_memory f WHERE f.coo = j.coo) THEN 'z_reduction'
            ELSE 'earlier' END,
  j.coo, (SELECT count(*) FROM fiscal_memory f WHERE f.coo < j.coo) + 1,
  CAST(strftime('%Y%m%d', min(j.printed_at), 'unixepoch', 'localtime') AS INTEGER),
  min(j.printed_at), max(j.printed_at), 0, 0, 0, 0, 0, 1, 0, '', '', '', 1, 0, 0, 0, 0
FROM journal j GROUP BY j.coo ORDER BY min(j.id);
UPDATE journal SET document_id = (SELECT d.id FROM documents d WHERE d.coo = journal.coo);
)sql";

// Ties one receipt of the device state to its name in the slot tables and its key in the device
// table, so reading, placing and writing the keys all walk the same list.
struct Slot {
    const char* name;  // in the slot tables
    const char* key;   // the device value naming its document
    std::optional<Receipt> DeviceState::*member;
    // An open document gets closed_at 0 and keeps totals of 0; a closed one gets its totals from
    // its lines.
    bool open;
};

constexpr std::array kSlots{
    Slot{"receipt", "slot.receipt", &DeviceState::receipt, true},
    Slot{"nonfiscal", "slot.nonfiscal", &DeviceState::nonFiscal, true},
    Slot{"closed_receipt", "slot.closed_receipt", &DeviceState::closedReceipt, false},
    Slot{"closed_nonfiscal", "slot.closed_nonfiscal", &DeviceState::closedNonFiscal, false},
};

// Fills the map by slot name. A step that ends in anything but SQLITE_DONE means the rows were cut
// short, and the caller must not use them.
bool readSlotHeaders(sqlite3* db, std::map<std::string, Receipt>& slots) {
    SqliteStatement query(db,
                          "SELECT slot, phase, coo, ccf, consumer_id, consumer_name, consumer_address, "
                          "subtotal_discount, subtotal_cents FROM slot_documents");
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        Receipt& r = slots[query.text(0)];
        r.phase = static_cast<ReceiptPhase>(query.integer(1));
        r.coo = query.integer(2);
        r.ccf = query.integer(3);
        r.consumerId = query.text(4);
        r.consumerName = query.text(5);
        r.consumerAddress = query.text(6);
        // The last field is the percent, which is not read from the slot tables and stays 0.
        r.subtotalAdjustment = {query.integer(7) != 0, query.integer(8), 0};
    }
    return rc == SQLITE_DONE;
}

bool readSlotLines(sqlite3* db, std::map<std::string, Receipt>& slots) {
    SqliteStatement items(db,
                          "SELECT slot, number, code, description, unit, tax, quantity_milli, price_milli, "
                          "gross_cents, cancelled_quantity_milli, cancelled_cents, adjustment_discount, "
                          "adjustment_cents, truncated FROM slot_items ORDER BY slot, position");
    int rc = SQLITE_OK;
    while ((rc = items.step()) == SQLITE_ROW) {
        // Rows come in position order, so an item's index in the vector is the position
        // placeSlotDocument writes to the ledger; payments and messages work the same way.
        slots[items.text(0)].items.push_back(
            {static_cast<int>(items.integer(1)), items.text(2), items.text(3), items.text(4), items.text(5),
             items.integer(6), items.integer(7), items.integer(8), items.integer(9), items.integer(10),
             Adjustment{items.integer(11) != 0, items.integer(12), 0}, items.integer(13) != 0});
    }
    if (rc != SQLITE_DONE) {
        return false;
    }
    SqliteStatement payments(
        db, "SELECT slot, method, description, cents FROM slot_payments ORDER BY slot, position");
    while ((rc = payments.step()) == SQLITE_ROW) {
        slots[payments.text(0)].payments.push_back({payments.text(1), payments.text(2), payments.integer(3)});
    }
    if (rc != SQLITE_DONE) {
        return false;
    }
    SqliteStatement messages(db, "SELECT slot, text FROM slot_messages ORDER BY slot, position");
    while ((rc = messages.step()) == SQLITE_ROW) {
        slots[messages.text(0)].messageLines.push_back(messages.text(1));
    }
    return rc == SQLITE_DONE;
}

// The slot documents as the earlier layout kept them.
bool readSlots(sqlite3* db, DeviceState& state) {
    std::map<std::string, Receipt> slots;
    if (!readSlotHeaders(db, slots) || !readSlotLines(db, slots)) {
        return false;
    }
    // A slot without rows leaves its member empty, and a name that is not in kSlots is passed
    // over.
    for (const auto& slot : kSlots) {
        if (const auto found = slots.find(slot.name); found != slots.end()) {
            state.*slot.member = found->second;
        }
    }
    return true;
}

// A document the earlier layout kept as rows: the run of entries with its COO becomes it, with its
// kind, its lines and (closed) its totals.
bool placeSlotDocument(sqlite3* db, DocumentLedger& ledger, const Slot& slot, Receipt& receipt) {
    // The id exists only once kEarlierDocuments has made a document of each COO in the journal. It
    // is stored in the receipt because the ledger's writes and writeSlotKeys take it from there.
    receipt.documentId = ledger.idOfCoo(receipt.coo);
    if (receipt.documentId == 0) {
        return false;  // every document printed its heading under its COO
    }
    const bool fiscal = slot.member == &DeviceState::receipt || slot.member == &DeviceState::closedReceipt;
    // The document was inserted as closed at its last printed entry. One that is still open goes
    // back to 0, since readers take closed_at above 0 as closed, and earlier_layout 0 marks it as
    // having its lines in rows.
    SqliteStatement kind(db,
                         "UPDATE documents SET kind = ?2, ccf = ?3, earlier_layout = 0, "
                         "closed_at = CASE WHEN ?4 THEN 0 ELSE closed_at END WHERE id = ?1");
    if (!kind.bind(1, receipt.documentId)
             .bind(2, fiscal ? "receipt" : "nonfiscal_receipt")
             .bind(3, receipt.ccf)
             .bind(4, slot.open)
             .run() ||
        !ledger.writeHeader(receipt)) {
        return false;
    }
    for (std::size_t i = 0; i < receipt.items.size(); ++i) {
        if (!ledger.writeItem(receipt.documentId, i, receipt.items[i])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < receipt.payments.size(); ++i) {
        if (!ledger.writePayment(receipt.documentId, i, receipt.payments[i])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < receipt.messageLines.size(); ++i) {
        if (!ledger.writeMessage(receipt.documentId, i, receipt.messageLines[i])) {
            return false;
        }
    }
    if (slot.open) {
        return true;
    }
    // Both sums come from the receipt in memory, so its items, payments and adjustment must be
    // loaded by now.
    SqliteStatement totals(db, "UPDATE documents SET total_cents = ?2, change_cents = ?3 WHERE id = ?1");
    return totals.bind(1, receipt.documentId)
        .bind(2, receipt.totalCents())
        .bind(3, receipt.changeCents())
        .run();
}

// Writes one key per slot, with 0 for a slot that holds no document, so every key is present after
// the move.
bool writeSlotKeys(sqlite3* db, const DeviceState& state) {
    SqliteStatement put(db, "INSERT OR REPLACE INTO device VALUES(?1, ?2)");
    for (const auto& slot : kSlots) {
        const auto& document = state.*slot.member;
        if (!put.bind(1, slot.key).bind(2, document ? document->documentId : 0).run()) {
            return false;
        }
    }
    return put.bind(1, "document.latest_id").bind(2, state.latestDocumentId).run();
}

// Runs every statement of the text and stops at the first that fails. Those before it stay done
// until the caller's transaction is rolled back.
bool execute(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

// A false return can leave tables renamed or guards off, so the caller must roll back the
// transaction this runs in.
bool moveToLedger(sqlite3* db, DeviceState* firstLayout) {
    DeviceState slots;
    // With firstLayout the reference is to the caller's own state, which is how the document ids
    // and the latest id reach it.
    DeviceState& state = firstLayout != nullptr ? *firstLayout : slots;
    if (firstLayout == nullptr && (!execute(db, kSlotTablesAside) || !readSlots(db, state))) {
        return false;
    }
    // The order matters: the journal needs its document_id column and its triggers dropped before
    // kEarlierDocuments updates it, and that insert needs the ledger's tables.
    if (!execute(db, ledger::ledgerTablesSql()) || !execute(db, kJournalOpened) ||
        !execute(db, kEarlierDocuments) || !execute(db, layout::kJournalGuards) ||
        !execute(db, layout::kLedgerGuards)) {
        return false;
    }
    DocumentLedger ledger(db);
    for (const auto& slot : kSlots) {
        if (auto& document = state.*slot.member;
            document && !placeSlotDocument(db, ledger, slot, *document)) {
            return false;
        }
    }
    // The leading zero keeps stoll from throwing on an empty text, which then gives 0; "42"
    // becomes "042" and still reads as 42, since stoll works in base 10.
    state.latestDocumentId = std::stoll("0" + singleText(db, "SELECT max(id) FROM documents"));
    // A first layout has no slot tables to drop, and its keys are not written here: the ids stay
    // in the caller's state.
    if (firstLayout != nullptr) {
        return true;
    }
    return writeSlotKeys(db, state) && execute(db, kSlotTablesGone);
}

}  // namespace zavro::emu
