// The ledger's tables: every document, its lines, and what each Z kept, one column list each.
#pragma once

#include "ColumnTable.h"

namespace zavro::emu::ledger {

#define COLUMN(name, sql, type) name,
enum class DocumentColumn {
#include "DocumentColumns.def"
    Count
};
enum class ItemColumn {
#include "ItemColumns.def"
    Count
};
enum class PaymentColumn {
#include "PaymentColumns.def"
    Count
};
enum class MessageColumn {
#include "MessageColumns.def"
    Count
};
enum class ZTotalizerColumn {
#include "ZTotalizerColumns.def"
    Count
};
enum class ZPaymentColumn {
#include "ZPaymentColumns.def"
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

}  // namespace zavro::emu::ledger
