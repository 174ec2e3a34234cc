// The store's tables besides the ledger's: the configuration, the device values, the day's totals,
// the counters, the fiscal memory and the journal, one column list each.
#pragma once

#include <string>

#include "store/ledger/ColumnTable.h"

namespace zavro::emu::tables {

template <class Name>
using TableOf = ledger::ColumnTable<Name, static_cast<std::size_t>(Name::Count)>;

#define COLUMN(name, sql, type) name,
enum class SettingColumn {
#include "store/tables/SettingColumns.def"
    Count
};
enum class DeviceColumn {
#include "store/tables/DeviceColumns.def"
    Count
};
enum class TotalColumn {
#include "store/tables/TotalColumns.def"
    Count
};
enum class CounterColumn {
#include "store/tables/CounterColumns.def"
    Count
};
enum class MetaColumn {
#include "store/tables/MetaColumns.def"
    Count
};
enum class TaxRateColumn {
#include "store/tables/TaxRateColumns.def"
    Count
};
enum class PaymentMethodColumn {
#include "store/tables/PaymentMethodColumns.def"
    Count
};
enum class HeaderLineColumn {
#include "store/tables/HeaderLineColumns.def"
    Count
};
enum class NonFiscalTotalizerColumn {
#include "store/tables/NonFiscalTotalizerColumns.def"
    Count
};
enum class ReportNameColumn {
#include "store/tables/ReportNameColumns.def"
    Count
};
enum class ChequeLayoutColumn {
#include "store/tables/ChequeLayoutColumns.def"
    Count
};
enum class FiscalMemoryColumn {
#include "store/tables/FiscalMemoryColumns.def"
    Count
};
enum class JournalColumn {
#include "store/tables/JournalColumns.def"
    Count
};
#undef COLUMN

extern const TableOf<SettingColumn> kSettings;
extern const TableOf<DeviceColumn> kDevice;
extern const TableOf<TotalColumn> kTotals;
extern const TableOf<CounterColumn> kCounters;
extern const TableOf<MetaColumn> kMeta;
extern const TableOf<TaxRateColumn> kTaxRates;
extern const TableOf<PaymentMethodColumn> kPaymentMethods;
extern const TableOf<HeaderLineColumn> kHeaderLines;
extern const TableOf<NonFiscalTotalizerColumn> kNonFiscalTotalizers;
extern const TableOf<ReportNameColumn> kReportNames;
extern const TableOf<ChequeLayoutColumn> kChequeLayouts;
extern const TableOf<FiscalMemoryColumn> kFiscalMemory;
extern const TableOf<JournalColumn> kJournal;

// The CREATE TABLE of each state table (configuration, device values, totals, lists), of the
// records' tables (meta, counters, fiscal memory) and of the journal.
std::string stateTablesSql();
std::string recordTablesSql();
std::string journalTableSql();

}  // namespace zavro::emu::tables
