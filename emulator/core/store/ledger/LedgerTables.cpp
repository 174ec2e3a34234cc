#include "store/ledger/LedgerTables.h"

namespace zavro::emu::ledger {

#define COLUMN(name, sql, type) Column{sql, type},

const TableOf<DocumentColumn> kDocuments{"documents",
                                         {{
#include "store/ledger/DocumentColumns.def"
                                         }},
                                         ")"};

const TableOf<ItemColumn> kItems{"document_items",
                                 {{
#include "store/ledger/ItemColumns.def"
                                 }},
                                 ", PRIMARY KEY(document_id, position)) WITHOUT ROWID"};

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

#undef COLUMN

std::string ledgerTablesSql() {
    return kDocuments.createSql() + "\nCREATE INDEX documents_by_coo ON documents(coo);\n" +
           "CREATE INDEX documents_by_day ON documents(day);\n" + kItems.createSql() + "\n" +
           kPayments.createSql() + "\n" + kMessages.createSql() + "\n" + kZTotalizers.createSql() + "\n" +
           kZPayments.createSql() + "\n";
}

}  // namespace zavro::emu::ledger
