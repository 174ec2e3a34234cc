// The tables of the printer's store, and the guards the file itself keeps on them.
#pragma once

namespace zavro::emu::layout {

inline constexpr const char* kMagic = "zavro-emu-store";
// 1: the device state as text sections; 2: one table per kind of thing, one row per thing;
// 3: the same, with the GT among the totals, so a sale writes one page less; 4: the same, with
// counters that cannot be removed or replaced by lower ones either; 5: the same, with each item
// keeping whether its total was cut or rounded.
inline constexpr const char* kCurrentVersion = "5";
inline constexpr const char* kFirstVersion = "1";
inline constexpr const char* kSecondVersion = "2";
inline constexpr const char* kThirdVersion = "3";
inline constexpr const char* kFourthVersion = "4";

// The tables the first layout already had, as they were: meta, counters, fiscal memory.
extern const char* const kRecordTables;
// The journal, each entry with where it ends on the tape.
extern const char* const kJournalTable;
// The tables of the device state: settings, device values, totals, lists and documents.
extern const char* const kStateTables;
// The items' rounding column, which stores of layouts 2 to 4 lack (their items were rounded).
extern const char* const kItemRoundingColumn;
// Counters never go down; the fiscal memory is never changed once written.
extern const char* const kGuards;
// Nor is a counter removed, or replaced by a lower one.
extern const char* const kCounterRemovalGuards;
// Nor does the GT, which is kept among the totals.
extern const char* const kGrandTotalGuards;
// Nor is the journal.
extern const char* const kJournalGuards;
// Takes the guards off and empties every table, for a factory reset in the same transaction.
extern const char* const kWipe;

}  // namespace zavro::emu::layout
