#include "StoreTables.h"

namespace zavro::emu::tables {

#define COLUMN(name, sql, type) ledger::Column{sql, type},

const TableOf<SettingColumn> kSettings{"settings",
                                       {{
#include "SettingColumns.def"
                                       }},
                                       ") WITHOUT ROWID"};

const TableOf<DeviceColumn> kDevice{"device",
                                    {{
#include "DeviceColumns.def"
                                    }},
                                    ") WITHOUT ROWID"};

const TableOf<TotalColumn> kTotals{"totals",
                                   {{
#include "TotalColumns.def"
                                   }},
                                   ") WITHOUT ROWID"};

const TableOf<CounterColumn> kCounters{"counters",
                                       {{
#include "CounterColumns.def"
                                       }},
                                       ")"};

const TableOf<MetaColumn> kMeta{"meta",
                                {{
#include "MetaColumns.def"
                                }},
                                ")"};

const TableOf<TaxRateColumn> kTaxRates{"tax_rates",
                                       {{
#include "TaxRateColumns.def"
                                       }},
                                       ")"};

const TableOf<PaymentMethodColumn> kPaymentMethods{"payment_methods",
                                                   {{
#include "PaymentMethodColumns.def"
                                                   }},
                                                   ")"};

const TableOf<HeaderLineColumn> kHeaderLines{"header_lines",
                                             {{
#include "HeaderLineColumns.def"
                                             }},
                                             ")"};

const TableOf<NonFiscalTotalizerColumn> kNonFiscalTotalizers{"nonfiscal_totalizers",
                                                             {{
#include "NonFiscalTotalizerColumns.def"
                                                             }},
                                                             ")"};

const TableOf<ReportNameColumn> kReportNames{"report_names",
                                             {{
#include "ReportNameColumns.def"
                                             }},
                                             ")"};

const TableOf<ChequeLayoutColumn> kChequeLayouts{"cheque_layouts",
                                                 {{
#include "ChequeLayoutColumns.def"
                                                 }},
                                                 ")"};

const TableOf<FiscalMemoryColumn> kFiscalMemory{"fiscal_memory",
                                                {{
#include "FiscalMemoryColumns.def"
                                                }},
                                                ")"};

const TableOf<JournalColumn> kJournal{"journal",
                                      {{
#include "JournalColumns.def"
                                      }},
                                      ")"};

#undef COLUMN

std::string stateTablesSql() {
    return kSettings.createSql() + kDevice.createSql() + kTotals.createSql() + kTaxRates.createSql() +
           kPaymentMethods.createSql() + kHeaderLines.createSql() + kNonFiscalTotalizers.createSql() +
           kReportNames.createSql() + kChequeLayouts.createSql();
}

std::string recordTablesSql() {
    return kMeta.createSql() + kCounters.createSql() + kFiscalMemory.createSql();
}

std::string journalTableSql() {
    return kJournal.createSql();
}

}  // namespace zavro::emu::tables
