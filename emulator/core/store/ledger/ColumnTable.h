// A store table described once by its columns: the schema, the insert and the select are made from
// the same list, and code names a column by its enumerator, so each column's name is written once.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zavro::emu::ledger {

struct Column {
    std::string_view name;
    std::string_view type;  // its SQL type and constraints
};

template <class Name, std::size_t Count>
struct ColumnTable {
    std::string_view table;
    std::array<Column, Count> columns;
    std::string_view tail;           // after the columns: table constraints, then ") WITHOUT ROWID" or ")"
    std::string_view readFrom = {};  // the view its rows are read through, when not the table itself

    // The bind position and the result index of a column in the insert and the select.
    static constexpr int bindAt(Name column) { return static_cast<int>(column) + 1; }
    static constexpr int readAt(Name column) { return static_cast<int>(column); }

    std::string createSql() const {
        std::string sql = "CREATE TABLE " + std::string(table) + "(";
        for (std::size_t i = 0; i < Count; ++i) {
            sql += std::string(i == 0 ? "" : ", ") + std::string(columns[i].name) + " " +
                   std::string(columns[i].type);
        }
        return sql + std::string(tail) + ";";
    }

    std::string columnList() const {
        std::string list;
        for (std::size_t i = 0; i < Count; ++i) {
            list += std::string(i == 0 ? "" : ", ") + std::string(columns[i].name);
        }
        return list;
    }

    // Every column, in order; `verb` is "INSERT" or "INSERT OR REPLACE".
    std::string insertSql(std::string_view verb = "INSERT") const {
        std::string sql =
            std::string(verb) + " INTO " + std::string(table) + "(" + columnList() + ") VALUES(";
        for (std::size_t i = 0; i < Count; ++i) {
            sql += (i == 0 ? "?" : ", ?") + std::to_string(i + 1);
        }
        return sql + ")";
    }

    // Every column, in order, of the rows `rest` selects ("WHERE … ORDER BY …").
    std::string selectSql(std::string_view rest) const {
        return "SELECT " + columnList() + " FROM " + std::string(readFrom.empty() ? table : readFrom) + " " +
               std::string(rest);
    }

    // The values of an insert: ?1 … ?n, with the rowid column `id` (unbound) made the next one, so
    // that it is among the bytes the chain hashes.
    std::string valueList(std::size_t count) const {
        std::string list;
        for (std::size_t i = 0; i < count; ++i) {
            const bool rowid = columns[i].name == "id" && columns[i].type.starts_with("INTEGER PRIMARY KEY");
            list += std::string(i == 0 ? "" : ", ") +
                    (rowid ? "coalesce(?1, (SELECT ifnull(max(id), 0) + 1 FROM " + std::string(table) + "))"
                           : "?" + std::to_string(i + 1));
        }
        return list;
    }

    // A table whose last column is `chain`: every column bound but that one, which the chain gives
    // (store/chain/RowChain.h) over the table's name and the row's values. `rest` follows the
    // values (a WHERE that lets the row in only when it is new). Without one the insert takes a
    // single row of VALUES: an INSERT … SELECT into a table with triggers goes through a temporary
    // table, which costs a sale more than the row itself.
    std::string chainedInsertSql(std::string_view rest = {}) const {
        const std::string values = valueList(Count - 1);
        const std::string chain = "zavro_chain('" + std::string(table) + "', " + values + ")";
        const std::string into = "INSERT INTO " + std::string(table) + "(" + columnList() + ") ";
        if (rest.empty()) {
            return into + "VALUES(" + values + ", " + chain + ")";
        }
        return into + "SELECT " + values + ", " + chain + " " + std::string(rest);
    }
};

}  // namespace zavro::emu::ledger
