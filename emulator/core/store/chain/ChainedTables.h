// The tables of what the printer issued, each row of which is chained: their key (the order their
// rows were issued in) and how the rows since the last seal are found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zavro::emu {

// Which of a seal's ends bounds a table's newer rows.
enum class SealBound { Document, Journal, Crz, Seal };

struct ChainedTable {
    std::string_view name;
    std::string_view key;   // its primary key's columns
    std::string_view from;  // the first of the key's columns, which the bound applies to
    SealBound bound;
    std::string columns;  // every column but the chain, in the order the chain hashes them
};

const std::vector<ChainedTable>& chainedTables();

// Every chained table refuses an update, a delete and a replacing insert.
std::string chainGuardsSql();

}  // namespace zavro::emu
