/*
 * Defines the tables outside the ledger and joins their CREATE TABLE texts into three groups:
 * state, records and journal. Each table takes its columns from a list that the header also
 * expands into an enum, so a column's enumerator and its index agree. Every table defined here
 * belongs to exactly one of the three functions, and a new one must be added to one of them or its
 * CREATE TABLE is not part of any text.
 */
#include "store/tables/StoreTables.h"

namespace zavro::emu::tables {

// Column lives in the ledger namespace, so it is qualified here; the column's enumerator name is
// dropped, as only its SQL name and type go into the table.
#define COLUMN(name, sql, type) ledger::Column{sql, type},

// SQLite refuses a WITHOUT ROWID table that has no primary key. The closing text declares none, so
// the key has to come from the column list itself; the same holds for device and totals.
const TableOf<SettingColumn> kSettings{"settings",
                                       {{
#include "store/tables/SettingColumns.def"
                                       }},
                                       ") WITHOUT ROWID"};

const TableOf<DeviceColumn> kDevice{"device",
                                    {{
#include "store/tables/DeviceColumns.def"
                                    }},
                                    ") WITHOUT ROWID"};

const TableOf<TotalColumn> kTotals{"totals",
                                   {{
#include "store/tables/TotalColumns.def"
                                   }},
                                   ") WITHOUT ROWID"};

const TableOf<CounterColumn> kCounters{"counters",
                                       {{
#include "store/tables/CounterColumns.def"
                                       }},
                                       ")"};

const TableOf<MetaColumn> kMeta{"meta",
                                {{
#include "store/tables/MetaColumns.def"
                                }},
                                ")"};

const TableOf<TaxRateColumn> kTaxRates{"tax_rates",
                                       {{
#include "store/tables/TaxRateColumns.def"
                                       }},
                                       ")"};

const TableOf<PaymentMethodColumn> kPaymentMethods{"payment_methods",
                                                   {{
#include "store/tables/PaymentMethodColumns.def"
                                                   }},
                                                   ")"};

const TableOf<HeaderLineColumn> kHeaderLines{"header_lines",
                                             {{
#include "store/tables/HeaderLineColumns.def"
                                             }},
                                             ")"};

const TableOf<NonFiscalTotalizerColumn> kNonFiscalTotalizers{"nonfiscal_totalizers",
                                                             {{
#include "store/tables/NonFiscalTotalizerColumns.def"
                                                             }},
                                                             ")"};

const TableOf<ReportNameColumn> kReportNames{"report_names",
                                             {{
#include "store/tables/ReportNameColumns.def"
                                             }},
                                             ")"};

const TableOf<ChequeLayoutColumn> kChequeLayouts{"cheque_layouts",
                                                 {{
#include "store/tables/ChequeLayoutColumns.def"
                                                 }},
                                                 ")"};

const TableOf<FiscalMemoryColumn> kFiscalMemory{"fiscal_memory",
                                                {{
#include "store/tables/FiscalMemoryColumns.def"
                                                }},
                                                ")"};

const TableOf<JournalColumn> kJournal{"journal",
                                      {{
#include "store/tables/JournalColumns.def"
                                      }},
                                      ")"};

#undef COLUMN

// The texts are joined with nothing between them, so createSql has to end each statement itself.
std::string stateTablesSql() {
    return kSettings.createSql() + kDevice.createSql() + kTotals.createSql() + kTaxRates.createSql() +
           kPaymentMethods.createSql() + kHeaderLines.createSql() + kNonFiscalTotalizers.createSql() +
           kReportNames.createSql() + kChequeLayouts.createSql();
}

// The counters and the fiscal memory are created apart from the state tables, so a caller can make
// either group without the other.
std::string recordTablesSql() {
    return kMeta.createSql() + kCounters.createSql() + kFiscalMemory.createSql();
}

std::string journalTableSql() {
    return kJournal.createSql();
}

}  // namespace zavro::emu::tables
