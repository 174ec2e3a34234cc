#include "store/StoreLayout.h"

#include "store/chain/ChainedTables.h"
#include "store/ledger/LedgerTables.h"
#include "store/tables/StoreTables.h"

namespace zavro::emu::layout {

// The tables' columns are listed once (tables/StoreTables.h, ledger/LedgerTables.h). The GT is a
// counter (name 'GT'), where the counters' guards see every way of writing it, inserts included;
// the device values name which documents are the open and the last closed receipts.

// Last in the table, where ALTER TABLE puts it, so a moved store's rows read as a new store's.
const char* const kItemRoundingColumn = R"sql(
ALTER TABLE document_items ADD COLUMN truncated INTEGER NOT NULL DEFAULT 0;
)sql";

// The fifth layout's step from the third and fourth: the GT leaves the totals for the counters, and
// each Z record gets its movement date (0 for those made before: their date is the Z's own).
const char* const kGrandTotalAmongCounters = R"sql(
DROP TRIGGER grand_total_never_decreases;
DROP TRIGGER grand_total_never_removed;
INSERT INTO counters(name, value) SELECT 'GT', cents FROM totals WHERE key = 'GT';
DELETE FROM totals WHERE key = 'GT';
)sql";

const char* const kMovementDateColumn = R"sql(
ALTER TABLE fiscal_memory ADD COLUMN movement_date INTEGER NOT NULL DEFAULT 0;
)sql";

// Last in their tables, where ALTER TABLE puts them, as the column lists have them.
const char* const kAdjustmentPercentColumns = R"sql(
ALTER TABLE documents ADD COLUMN subtotal_percent INTEGER NOT NULL DEFAULT 0;
ALTER TABLE document_items ADD COLUMN adjustment_percent INTEGER NOT NULL DEFAULT 0;
)sql";

// Last in its table, where ALTER TABLE puts it: the items sold before it say -1, decimals not kept.
const char* const kQuantityDecimalsColumn = R"sql(
ALTER TABLE document_items ADD COLUMN quantity_decimals INTEGER NOT NULL DEFAULT -1;
)sql";

// Journals of earlier layouts, as they were made, before their entries name their documents.
const char* const kEarlierJournalTable = R"sql(
CREATE TABLE journal(id INTEGER PRIMARY KEY, coo INTEGER NOT NULL, printed_at INTEGER NOT NULL,
  body TEXT NOT NULL, tape_end INTEGER NOT NULL);
)sql";

// A document, once issued, stays; its lines too.
const char* const kLedgerGuards = R"sql(
CREATE TRIGGER documents_no_delete BEFORE DELETE ON documents
  BEGIN SELECT RAISE(ABORT, 'documents stay'); END;
CREATE TRIGGER document_items_no_delete BEFORE DELETE ON document_items
  BEGIN SELECT RAISE(ABORT, 'documents stay'); END;
CREATE TRIGGER document_payments_no_delete BEFORE DELETE ON document_payments
  BEGIN SELECT RAISE(ABORT, 'documents stay'); END;
CREATE TRIGGER z_totalizers_no_update BEFORE UPDATE ON z_totalizers
  BEGIN SELECT RAISE(ABORT, 'a Z is write-once'); END;
CREATE TRIGGER z_totalizers_no_delete BEFORE DELETE ON z_totalizers
  BEGIN SELECT RAISE(ABORT, 'a Z is write-once'); END;
CREATE TRIGGER z_payments_no_update BEFORE UPDATE ON z_payments
  BEGIN SELECT RAISE(ABORT, 'a Z is write-once'); END;
CREATE TRIGGER z_payments_no_delete BEFORE DELETE ON z_payments
  BEGIN SELECT RAISE(ABORT, 'a Z is write-once'); END;
)sql";

// A counter is neither lowered nor renamed away (which would leave its name without a row).
const char* const kCounterUpdateGuard = R"sql(
CREATE TRIGGER counters_never_decrease BEFORE UPDATE ON counters
  WHEN NEW.value < OLD.value OR NEW.name IS NOT OLD.name
  BEGIN SELECT RAISE(ABORT, 'counter would decrease'); END;
)sql";

const char* const kFiscalMemoryGuards = R"sql(
CREATE TRIGGER fiscal_memory_no_update BEFORE UPDATE ON fiscal_memory
  BEGIN SELECT RAISE(ABORT, 'fiscal memory is write-once'); END;
CREATE TRIGGER fiscal_memory_no_delete BEFORE DELETE ON fiscal_memory
  BEGIN SELECT RAISE(ABORT, 'fiscal memory is write-once'); END;
)sql";

// `INSERT OR REPLACE` deletes the row it replaces without firing delete triggers (unless the
// connection turned recursive triggers on), so a counter also refuses an insert lower than the row
// it would replace. That trigger reads the table, so SQLite copies the store's multi-row upsert of a
// call's counters into a temporary table before inserting it.
const char* const kCounterRemovalGuards = R"sql(
CREATE TRIGGER counters_never_removed BEFORE DELETE ON counters
  BEGIN SELECT RAISE(ABORT, 'counter would decrease'); END;
CREATE TRIGGER counters_never_replaced_lower BEFORE INSERT ON counters
  WHEN NEW.value < (SELECT value FROM counters WHERE name = NEW.name)
  BEGIN SELECT RAISE(ABORT, 'counter would decrease'); END;
)sql";

const char* const kJournalGuards = R"sql(
CREATE TRIGGER journal_no_update BEFORE UPDATE ON journal
  BEGIN SELECT RAISE(ABORT, 'journal is append-only'); END;
CREATE TRIGGER journal_no_delete BEFORE DELETE ON journal
  BEGIN SELECT RAISE(ABORT, 'journal is append-only'); END;
)sql";

std::string chainedLedgerSql() {
    std::string sql;
    for (const char* table : {"documents", "document_items", "document_payments", "document_messages",
                              "z_totalizers", "z_payments"}) {
        sql += std::string("ALTER TABLE ") + table + " ADD COLUMN chain BLOB NOT NULL DEFAULT x'';\n";
    }
    return sql + ledger::laterLedgerSql();
}

const char* const kChainedRecords = R"sql(
ALTER TABLE fiscal_memory ADD COLUMN chain BLOB NOT NULL DEFAULT x'';
ALTER TABLE journal ADD COLUMN chain BLOB NOT NULL DEFAULT x'';
)sql";

std::string currentTablesSql() {
    return tables::recordTablesSql() + tables::journalTableSql() + tables::stateTablesSql() +
           ledger::ledgerTablesSql();
}

std::string currentGuardsSql() {
    return std::string(kCounterUpdateGuard) + kCounterRemovalGuards + chainGuardsSql();
}

}  // namespace zavro::emu::layout
