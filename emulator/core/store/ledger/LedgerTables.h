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
#undef COLUMN

template <class Name>
using TableOf = ColumnTable<Name, static_cast<std::size_t>(Name::Count)>;

extern const TableOf<DocumentColumn> kDocuments;
extern const TableOf<ItemColumn> kItems;
extern const TableOf<PaymentColumn> kPayments;
extern const TableOf<MessageColumn> kMessages;
extern const TableOf<ZTotalizerColumn> kZTotalizers;
extern const TableOf<ZPaymentColumn> kZPayments;

// Every ledger table's CREATE TABLE, with its indexes.
std::string ledgerTablesSql();

// Indexes that only make lookups fast, made at every open when missing, so a store of any layout
// gets them without a move: what a document refers to (its cancellation, payment moves, vouchers).
inline constexpr const char* kLookupIndexesSql =
    "CREATE INDEX IF NOT EXISTS documents_by_refers_to ON documents(refers_to);";

}  // namespace zavro::emu::ledger
