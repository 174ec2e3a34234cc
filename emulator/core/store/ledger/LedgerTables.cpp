/*
 * Builds the SQL that creates the ledger's tables, indexes and views from the column lists that
 * also number the header's enums. Each table object pairs a name and its columns with the text
 * that ends its CREATE TABLE. Document and item rows stay as issued; revisions and closes go into
 * tables beside them, and two views lay these over the original row. ledgerTablesSql gives the
 * whole schema and ends with laterLedgerSql, whose views read tables created before them.
 */
#include "store/ledger/LedgerTables.h"

#include <algorithm>
#include <initializer_list>

namespace zavro::emu::ledger {

// The header expands the same lists to enumerators, so an enumerator's value is its column's index
// here. Reordering a list moves both together.
#define COLUMN(name, sql, type) Column{sql, type},

// The last name is the view made by documentsNowSql, which spells both names as literals: a rename
// has to reach that text too.
const TableOf<DocumentColumn> kDocuments{"documents",
                                         {{
#include "store/ledger/DocumentColumns.def"
                                         }},
                                         ")",
                                         "documents_now"};

// WITHOUT ROWID stores the rows in key order, so the lines of one document lie together, sorted by
// position.
const TableOf<ItemColumn> kItems{"document_items",
                                 {{
#include "store/ledger/ItemColumns.def"
                                 }},
                                 ", PRIMARY KEY(document_id, position)) WITHOUT ROWID",
                                 "document_items_now"};

const TableOf<PaymentColumn> kPayments{"document_payments",
                                       {{
#include "store/ledger/PaymentColumns.def"
                                       }},
                                       ", PRIMARY KEY(document_id, position)) WITHOUT ROWID"};

const TableOf<MessageColumn> kMessages{"document_messages",
                                       {{
#include "store/ledger/MessageColumns.def"
                                       }},
                                       ", PRIMARY KEY(document_id, position)) WITHOUT ROWID"};

const TableOf<ZTotalizerColumn> kZTotalizers{"z_totalizers",
                                             {{
#include "store/ledger/ZTotalizerColumns.def"
                                             }},
                                             ", PRIMARY KEY(crz, totalizer)) WITHOUT ROWID"};

const TableOf<ZPaymentColumn> kZPayments{"z_payments",
                                         {{
#include "store/ledger/ZPaymentColumns.def"
                                         }},
                                         ", PRIMARY KEY(crz, method)) WITHOUT ROWID"};

const TableOf<DocumentRevisionColumn> kDocumentRevisions{
    "document_revisions",
    {{
#include "store/ledger/DocumentRevisionColumns.def"
    }},
    ", PRIMARY KEY(document_id, revision)) WITHOUT ROWID"};

// Revision numbers run per document, not per item: document 7 can have only one revision 3, and it
// touches one position.
const TableOf<ItemRevisionColumn> kItemRevisions{"item_revisions",
                                                 {{
#include "store/ledger/ItemRevisionColumns.def"
                                                 }},
                                                 ", PRIMARY KEY(document_id, revision)) WITHOUT ROWID"};

const TableOf<DocumentCloseColumn> kDocumentCloses{"document_closes",
                                                   {{
#include "store/ledger/DocumentCloseColumns.def"
                                                   }},
                                                   ")"};

const TableOf<DaySealColumn> kDaySeals{"day_seals",
                                       {{
#include "store/ledger/DaySealColumns.def"
                                       }},
                                       ")"};

#undef COLUMN

namespace {

bool among(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A document as it now stands: its row as issued, its newest revision and its close over it.
std::string documentsNowSql() {
    std::string columns;
    for (const Column& column : kDocuments.columns) {
        const std::string name(column.name);
        // Chooses which joined row may override the column: the close, the revision or neither. A
        // name listed here must also be a column of that joined table.
        const char* from = among(name, {"closed_at", "total_cents", "change_cents", "cancelled"}) ? "c"
                           : among(name, {"phase", "consumer_id", "consumer_name", "consumer_address",
                                          "subtotal_discount", "subtotal_cents", "subtotal_percent"})
                               ? "r"
                               : nullptr;
        // A column phase becomes coalesce(r.phase, d.phase) AS phase, while coo stays d.coo. AS
        // keeps the plain column name on the view.
        columns +=
            std::string(columns.empty() ? "" : ", ") +
            (from == nullptr ? "d." + name
                             : "coalesce(" + std::string(from) + "." + name + ", d." + name + ") AS " + name);
    }
    // Of revisions 1, 2 and 3 only 3 joins, and a NULL in it falls back to the row as issued, not
    // to revision 2. With no revision max gives NULL, nothing matches, and LEFT JOIN still keeps
    // the document. One row per document also needs at most one close for each.
    return "CREATE VIEW documents_now AS SELECT " + columns +
           " FROM documents d LEFT JOIN document_closes c ON c.document_id = d.id"
           " LEFT JOIN document_revisions r ON r.document_id = d.id AND r.revision ="
           " (SELECT max(revision) FROM document_revisions x WHERE x.document_id = d.id);\n";
}

// An item as it now stands: its row as sold, with its newest cancellation or adjustment.
std::string itemsNowSql() {
    std::string columns;
    for (const Column& column : kItems.columns) {
        const std::string name(column.name);
        const bool revised = among(name, {"cancelled_quantity_milli", "cancelled_cents",
                                          "adjustment_discount", "adjustment_cents", "adjustment_percent"});
        columns += std::string(columns.empty() ? "" : ", ") +
                   (revised ? "coalesce(r." + name + ", i." + name + ") AS " + name : "i." + name);
    }
    // The newest revision is sought per position: if revisions 1 and 3 touch position 2 and
    // revision 2 touches position 5, item 2 reads revision 3 and item 5 reads revision 2.
    return "CREATE VIEW document_items_now AS SELECT " + columns +
           " FROM document_items i LEFT JOIN item_revisions r ON r.document_id = i.document_id AND "
           "r.revision ="
           " (SELECT max(revision) FROM item_revisions x WHERE x.document_id = i.document_id"
           " AND x.position = i.position);\n";
}

}  // namespace

// The views read documents and document_items, which this text does not create: they must come
// from the store or from the statements ledgerTablesSql puts ahead.
std::string laterLedgerSql() {
    return kDocumentRevisions.createSql() + "\n" + kItemRevisions.createSql() + "\n" +
           kDocumentCloses.createSql() + "\n" + kDaySeals.createSql() + "\n" + documentsNowSql() +
           itemsNowSql();
}

std::string ledgerTablesSql() {
    return kDocuments.createSql() + "\nCREATE INDEX documents_by_coo ON documents(coo);\n" +
           "CREATE INDEX documents_by_day ON documents(day);\n" + kItems.createSql() + "\n" +
           kPayments.createSql() + "\n" + kMessages.createSql() + "\n" + kZTotalizers.createSql() + "\n" +
           kZPayments.createSql() + "\n" + laterLedgerSql();
}

}  // namespace zavro::emu::ledger
