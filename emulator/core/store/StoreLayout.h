// The tables of the printer's store, and the guards the file itself keeps on them.
#pragma once

#include <string>
#include <string_view>

namespace zavro::emu::layout {

inline constexpr const char* kMagic = "zavro-emu-store";
// 1: the device state as text sections; 2: one table per kind of thing, one row per thing;
// 3: the same, with the GT among the totals, so a sale writes one page less; 4: the same, with
// counters that cannot be removed or replaced by lower ones either; 5: the GT back among the
// counters, whose guards see inserts too, each Z record with its movement date, and each item
// keeping whether its total was cut or rounded; 6: a ledger, every document issued kept as rows with
// its lines, each Z with its partial totalizers and payment methods, each journal entry naming its
// document; 7: each item's and subtotal's adjustment keeping the percentage it was asked as; 8: what
// was issued never rewritten (a revision, a close and a seal are rows of their own) and every such
// row chained by a keyed hash.
inline constexpr const char* kCurrentVersion = "8";
inline constexpr const char* kFirstVersion = "1";
inline constexpr const char* kSecondVersion = "2";
inline constexpr const char* kThirdVersion = "3";
inline constexpr const char* kFourthVersion = "4";
inline constexpr const char* kFifthVersion = "5";
inline constexpr const char* kSixthVersion = "6";
inline constexpr const char* kSeventhVersion = "7";

// A layout this build opens: the current one, or an earlier one it moves to the current one.
inline bool isKnownVersion(std::string_view version) {
    for (const char* known : {kCurrentVersion, kFirstVersion, kSecondVersion, kThirdVersion, kFourthVersion,
                              kFifthVersion, kSixthVersion, kSeventhVersion}) {
        if (version == known) {
            return true;
        }
    }
    return false;
}

// The journal as layouts 2 to 5 made it, without the document.
extern const char* const kEarlierJournalTable;
// Documents and their lines are never deleted; what a Z kept is never changed.
extern const char* const kLedgerGuards;
// The items' rounding column, which stores of layouts 2 to 4 lack (their items were rounded).
extern const char* const kItemRoundingColumn;
// Counters never go down, nor are they renamed.
extern const char* const kCounterUpdateGuard;
// The fiscal memory is never changed once written.
extern const char* const kFiscalMemoryGuards;
// Nor is a counter removed, or replaced by a lower one.
extern const char* const kCounterRemovalGuards;
// The third and fourth layouts' GT, kept among the totals, moves to the counters.
extern const char* const kGrandTotalAmongCounters;
// Earlier layouts' fiscal memory gets the movement date of each Z.
extern const char* const kMovementDateColumn;
// The seventh layout's step from the sixth: the adjustments' percentages (0 for those made before).
extern const char* const kAdjustmentPercentColumns;
extern const char* const kQuantityDecimalsColumn;
// Nor is the journal.
extern const char* const kJournalGuards;
// The eighth layout's step from the sixth and seventh: the ledger's tables get their chain, and the
// revisions, closes, seals and the views over them are made.
std::string chainedLedgerSql();
// Every earlier layout's step: the fiscal memory and the journal get their chain.
extern const char* const kChainedRecords;
// The current layout whole: its tables (with the ledger's), then its guards.
std::string currentTablesSql();
std::string currentGuardsSql();

}  // namespace zavro::emu::layout
