// Checks the chain of what the printer issued: the seals one by one and as a chain of their own,
// then row by row, in the order issued, each row's chain value against its bytes and the row
// before it. At each open the rows since the last seal are checked (a day's worth); the whole
// chain is checked by `zavro-emu verify`. The head file outside the store must name a place the
// chain holds, with the value the chain has there, and a COO the store has reached.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>

#include "store/chain/ChainHeadFile.h"
#include "store/chain/ChainKey.h"
#include "store/chain/RowChain.h"

namespace zavro::emu {

struct ChainReport {
    std::string fault;      // empty when the chain holds; else, in Portuguese, the first row that fails
    ChainLink head;         // the newest row's place and value
    ChainLink beforeHead;   // the row's before it, when the check passed it
    ChainLink lastSeal;     // the newest seal's place and value
    std::int64_t rows = 0;  // rows checked
};

enum class ChainSpan { SinceLastSeal, Whole };

// The place a check reached and where each table's rows then ended: what another connection
// writes after it is checked from there on.
struct ChainMark {
    ChainLink head;
    ChainLink before;  // the row before the head, from which the head's row is hashed
    std::int64_t documentId = 0;
    std::int64_t journalId = 0;
    std::int64_t crz = 0;
    std::int64_t sealId = 0;
    ChainLink seal;  // the newest seal's place and value
};

// Inside the read transaction of the check that reached `head`.
ChainMark chainMarkAt(sqlite3* db, const ChainReport& report);

// Inside a read transaction. `recorded` is the head file's content (nullopt when there is none).
// Since the last seal, the seals are checked from the one the head file names on (all of them
// when it names none, or one the store does not hold as named); the whole chain checks them all.
ChainReport checkChain(sqlite3* db, const ChainKey& key, ChainSpan span,
                       const std::optional<ChainHead>& recorded);

// The seals from the mark's newest one on (which must still hold the value it was checked at, and
// hash to it), then only the rows after `mark`, which must too. The seals before it, checked then,
// are checked again by the next open and by `zavro-emu verify`. When that cannot tell (the mark's row is gone
// or changed, a row after it does not follow, the head file names an earlier place), the rows since the last
// seal are checked as at an open.
ChainReport checkChainAfter(sqlite3* db, const ChainKey& key, const ChainMark& mark,
                            const std::optional<ChainHead>& recorded);

// Inside a read transaction. The rows of the days the Z records `fromCrz` to `toCrz` closed, seal by
// seal: each seal against its bytes and the one before it, and the rows between the seal before it
// and it, in chain order, each against its bytes and the row before it, ending at the row the seal
// names. Reads only those days' rows. Empty when they hold, else the first that fails, in Portuguese.
std::string checkSealedDays(sqlite3* db, const ChainKey& key, std::int64_t fromCrz, std::int64_t toCrz);

// True when any table of what was issued holds a row (a store that must have its key).
bool hasIssuedRows(sqlite3* db);

}  // namespace zavro::emu
