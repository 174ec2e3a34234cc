// The ledger's tables: every document, its lines, and what each Z kept, one column list each.
#pragma once

#include "store/ledger/ColumnTable.h"

namespace zavro::emu::ledger {

#define COLUMN(name, sql, type) name,
enum class DocumentColumn {
#include "store/ledger/DocumentColumns.def"
    Count
};
enum class ItemColumn {
#include "store/ledger/ItemColumns.def"
    Count
};
enum class PaymentColumn {
#include "store/ledger/PaymentColumns.def"
    Count
};
enum class MessageColumn {
#include "store/ledger/MessageColumns.def"
    Count
};
enum class ZTotalizerColumn {
#include "store/ledger/ZTotalizerColumns.def"
    Count
};
enum class ZPaymentColumn {
#include "store/ledger/ZPaymentColumns.def"
    Count
};
enum class DocumentRevisionColumn {
#include "store/ledger/DocumentRevisionColumns.def"
    Count
};
enum class ItemRevisionColumn {
#include "store/ledger/ItemRevisionColumns.def"
    Count
};
enum class DocumentCloseColumn {
#include "store/ledger/DocumentCloseColumns.def"
    Count
};
enum class DaySealColumn {
#include "store/ledger/DaySealColumns.def"
    Count
};
#undef COLUMN

template <class Name>
using TableOf = ColumnTable<Name, static_cast<std::size_t>(Name::Count)>;

extern const TableOf<DocumentColumn> kDocuments;
extern const TableOf<ItemColumn> kItems;
extern const TableOf<PaymentColumn> kPayments;
extern const TableOf<MessageColumn> kMessages;
extern const TableOf<ZTotalizerColumn> kZTotalizers;
extern const TableOf<ZPaymentColumn> kZPayments;
extern const TableOf<DocumentRevisionColumn> kDocumentRevisions;
extern const TableOf<ItemRevisionColumn> kItemRevisions;
extern const TableOf<DocumentCloseColumn> kDocumentCloses;
extern const TableOf<DaySealColumn> kDaySeals;

// Every ledger table's CREATE TABLE, with its indexes and its views.
std::string ledgerTablesSql();
// The tables and views layout 8 added beside the ledger of layouts 6 and 7: the revisions, the
// closes, the seals, and the views that read a document or an item as it now stands.
std::string laterLedgerSql();

// Indexes that only make lookups fast, made at every open when missing, so a store of any layout
// gets them without a move: what a document refers to (its cancellation, payment moves, vouchers).
inline constexpr const char* kLookupIndexesSql =
    "CREATE INDEX IF NOT EXISTS documents_by_refers_to ON documents(refers_to);";

}  // namespace zavro::emu::ledger
