// The store's tables besides the ledger's: the configuration, the device values, the day's totals,
// the counters, the fiscal memory and the journal, one column list each.
#pragma once

#include <string>

#include "ledger/ColumnTable.h"

namespace zavro::emu::tables {

template <class Name>
using TableOf = ledger::ColumnTable<Name, static_cast<std::size_t>(Name::Count)>;

#define COLUMN(name, sql, type) name,
enum class SettingColumn {
#include "SettingColumns.def"
    Count
};
enum class DeviceColumn {
#include "DeviceColumns.def"
    Count
};
enum class TotalColumn {
#include "TotalColumns.def"
    Count
};
enum class CounterColumn {
#include "CounterColumns.def"
    Count
};
enum class MetaColumn {
#include "MetaColumns.def"
    Count
};
enum class TaxRateColumn {
#include "TaxRateColumns.def"
    Count
};
enum class PaymentMethodColumn {
#include "PaymentMethodColumns.def"
    Count
};
enum class HeaderLineColumn {
#include "HeaderLineColumns.def"
    Count
};
enum class NonFiscalTotalizerColumn {
#include "NonFiscalTotalizerColumns.def"
    Count
};
enum class ReportNameColumn {
#include "ReportNameColumns.def"
    Count
};
enum class ChequeLayoutColumn {
#include "ChequeLayoutColumns.def"
    Count
};
enum class FiscalMemoryColumn {
#include "FiscalMemoryColumns.def"
    Count
};
enum class JournalColumn {
#include "JournalColumns.def"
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
