/*
 * Holds the one list of chained tables and derives SQL text from it: the columns to hash for each
 * table, and the triggers that keep stored rows as they are. chainGuardsSql walks the list and
 * passes each entry's key to keyMatch, so a table added to the list gets its guards from the same
 * entry.
 */
#include "store/chain/ChainedTables.h"

#include "store/ledger/LedgerTables.h"
#include "store/tables/StoreTables.h"

namespace zavro::emu {

namespace {

// Relies on the chain being the last column of the table's definition: the loop stops one short of
// the end. Writing `i + 1 < size` also keeps an empty list from wrapping below zero.
template <class Table>
std::string columnsBeforeChain(const Table& table) {
    std::string list;
    for (std::size_t i = 0; i + 1 < table.columns.size(); ++i) {
        list += std::string(i == 0 ? "" : ", ") + std::string(table.columns[i].name);
    }
    return list;
}

template <class Table>
ChainedTable chained(const Table& table, std::string_view key, std::string_view from, SealBound bound) {
    return {table.table, key, from, bound, columnsBeforeChain(table)};
}

// For "document_id, position" the comma is at 11; the second piece, " position", loses its leading
// space, and the result is "k.document_id = NEW.document_id AND k.position = NEW.position".
std::string keyMatch(std::string_view key) {
    std::string match;
    std::size_t start = 0;
    while (start < key.size()) {
        const std::size_t comma = key.find(',', start);
        const std::string_view column =
            key.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::size_t first = column.find_first_not_of(' ');
        const std::string name(column.substr(first));
        match += std::string(match.empty() ? "" : " AND ") + "k." + name + " = NEW." + name;
        start = comma == std::string_view::npos ? key.size() : comma + 1;
    }
    return match;
}

}  // namespace

const std::vector<ChainedTable>& chainedTables() {
    using B = SealBound;
    // `from` repeats the first column of the key, so one document id bounds a document's own row
    // and its items, payments and messages alike.
    static const std::vector<ChainedTable> tables{
        chained(ledger::kDocuments, "id", "id", B::Document),
        chained(ledger::kItems, "document_id, position", "document_id", B::Document),
        chained(ledger::kItemRevisions, "document_id, revision", "document_id", B::Document),
        chained(ledger::kPayments, "document_id, position", "document_id", B::Document),
        chained(ledger::kMessages, "document_id, position", "document_id", B::Document),
        chained(ledger::kDocumentRevisions, "document_id, revision", "document_id", B::Document),
        chained(ledger::kDocumentCloses, "document_id", "document_id", B::Document),
        chained(tables::kFiscalMemory, "crz", "crz", B::Crz),
        chained(ledger::kZTotalizers, "crz, totalizer", "crz", B::Crz),
        chained(ledger::kZPayments, "crz, method", "crz", B::Crz),
        chained(tables::kJournal, "id", "id", B::Journal),
        chained(ledger::kDaySeals, "id", "id", B::Seal),
    };
    return tables;
}

// Three triggers for each table, 36 in all. The statements have no IF NOT EXISTS, so they fail on
// a schema that already holds these triggers.
std::string chainGuardsSql() {
    std::string sql;
    for (const ChainedTable& table : chainedTables()) {
        const std::string name(table.name);
        sql += "CREATE TRIGGER " + name + "_no_update BEFORE UPDATE ON " + name +
               " BEGIN SELECT RAISE(ABORT, 'issued rows stay as issued'); END;\n";
        sql += "CREATE TRIGGER " + name + "_no_delete BEFORE DELETE ON " + name +
               " BEGIN SELECT RAISE(ABORT, 'issued rows stay as issued'); END;\n";
        // A replacing insert deletes the row it replaces without firing delete triggers.
        sql += "CREATE TRIGGER " + name + "_no_replace BEFORE INSERT ON " + name +
               " WHEN EXISTS (SELECT 1 FROM " + name + " k WHERE " + keyMatch(table.key) +
               ") BEGIN SELECT RAISE(ABORT, 'issued rows stay as issued'); END;\n";
    }
    return sql;
}

}  // namespace zavro::emu
