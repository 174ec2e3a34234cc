/*
 * Moves the device state between memory and the tables of an SQLite file. A save takes the row
 * groups it is told of: key/value groups are compared with the file and only differing rows
 * written, lists are rewritten whole, and moved counters and totals are written without a
 * comparison. Document headers come before the lines marked as unsaved. A load fills a fresh
 * factory state and replaces the caller's only when every read succeeded. No transaction is opened
 * here, so the caller must hold one for a save to take effect as a whole or not at all.
 */
#include "store/StateRows.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "model/PrinterZone.h"
#include "model/SplitTotalKey.h"
#include "store/StateFields.h"
#include "store/tables/StoreTables.h"

namespace zavro::emu {

namespace {

// A value read in both forms at once, because only the field it goes to decides which one is
// wanted.
struct StoredValue {
    std::int64_t integer = 0;
    std::string text;
};

using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// Counterpart of storedForm: text goes to a std::string as it is, and a number is cast to the
// field's type, so for a bool any value but 0 gives true.
template <class T>
void assignValue(T& field, const StoredValue& stored) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = stored.text;
    } else {
        field = static_cast<T>(stored.integer);
    }
}

bool readKeyValues(sqlite3* db, const std::string& sql, StoredValues& values) {
    SqliteStatement query(db, sql);
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        // A stored 42 is kept as 42 and "42"; the integer is read first, before the text call
        // converts the column.
        values[query.text(0)] = {query.integer(1), query.text(1)};
    }
    // A failed prepare ends here too: step() gives SQLITE_MISUSE, the loop is not entered and the
    // result is false.
    return rc == SQLITE_DONE;
}

template <class ForEach>
void takeValues(ForEach forEach, const StoredValues& values, DeviceState& state) {
    forEach([&](const char* key, auto get) {
        // A key the file lacks leaves the field alone, so it keeps the factory value that load()
        // began with.
        if (const auto found = values.find(key); found != values.end()) {
            assignValue(get(state), found->second);
        }
    });
}

// The display's cells and cursor, as rows of the device table.
struct DisplayRow {
    const char* key;
    // Null for the rows that hold text; writeDevice tests it to choose between the number and the
    // text.
    std::int64_t (*number)(const CustomerDisplay&);
    int row;  // -1 for a number, else the text row it holds
};

// displayFrom spells the same keys again when it reads them, so a key has to change in both
// places.
constexpr std::array kDisplayValues{
    DisplayRow{"display.on", [](const CustomerDisplay& d) -> std::int64_t { return d.on(); }, -1},
    DisplayRow{"display.cursor_row", [](const CustomerDisplay& d) -> std::int64_t { return d.row(); }, -1},
    DisplayRow{"display.cursor_column", [](const CustomerDisplay& d) -> std::int64_t { return d.column(); },
               -1},
    DisplayRow{"display.cursor_style",
               [](const CustomerDisplay& d) -> std::int64_t { return d.cursorStyle(); }, -1},
    DisplayRow{"display.brightness", [](const CustomerDisplay& d) -> std::int64_t { return d.brightness(); },
               -1},
    DisplayRow{"display.cursor_visible",
               [](const CustomerDisplay& d) -> std::int64_t { return d.cursorVisible(); }, -1},
    DisplayRow{"display.cursor_blinks",
               [](const CustomerDisplay& d) -> std::int64_t { return d.cursorBlinks(); }, -1},
    DisplayRow{"display.row0", nullptr, 0},
    DisplayRow{"display.row1", nullptr, 1},
};

// Rebuilds the display through its own methods from the rows of the device table. Every value has
// a fallback, so a file without any display rows still gives a usable one.
CustomerDisplay displayFrom(const StoredValues& values) {
    CustomerDisplay display;
    const auto number = [&](const char* key, std::int64_t fallback) {
        const auto found = values.find(key);
        return found == values.end() ? fallback : found->second.integer;
    };
    const auto text = [&](const char* key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second.text;
    };
    // The fallbacks are the new display's own values, so a missing row changes nothing.
    display.configure(static_cast<int>(number("display.brightness", display.brightness())),
                      number("display.cursor_visible", display.cursorVisible()) != 0,
                      number("display.cursor_blinks", display.cursorBlinks()) != 0);
    // Without rows the display comes up switched on, with empty text and the cursor at row 0,
    // column 0.
    display.restore(number("display.on", 1) != 0, {text("display.row0"), text("display.row1")},
                    static_cast<int>(number("display.cursor_row", 0)),
                    static_cast<int>(number("display.cursor_column", 0)));
    // restore() is given no cursor style, so the style is set by moving the cursor to where it
    // already stands. This has to follow restore(), whose position it reads back.
    display.moveCursor(display.row(), display.column(), static_cast<int>(number("display.cursor_style", 0)));
    return display;
}

// A table of the configuration, by its column table: rewritten whole when its list is edited,
// which is seldom. Each row is the list's entry at its position.
template <class T, class Column>
struct ListTable {
    const tables::TableOf<Column>& columns;
    // Names the list inside Settings, so writeList and readList can work on any of them without
    // knowing which.
    std::vector<T> Settings::*member;
    // Binds the entry's own columns; the position column is left to writeList. It must cover the
    // same columns that read takes back.
    void (*bind)(SqliteStatement&, const T&);
    T (*read)(const SqliteStatement&);
};

// The bind position and the read index of a column of a table.
template <class Column>
constexpr int in(Column column) {
    // Both numbers come from the column table, so the bind and read functions below can name the
    // same column although SQLite counts binds from 1 and columns from 0.
    return tables::TableOf<Column>::bindAt(column);
}
template <class Column>
constexpr int out(Column column) {
    return tables::TableOf<Column>::readAt(column);
}

using tables::ChequeLayoutColumn;
using tables::HeaderLineColumn;
using tables::NonFiscalTotalizerColumn;
using tables::PaymentMethodColumn;
using tables::ReportNameColumn;
using tables::TaxRateColumn;

const ListTable<TaxRate, TaxRateColumn> kTaxRates{
    tables::kTaxRates, &Settings::taxRates,
    [](SqliteStatement& s, const TaxRate& r) {
        // The service flag takes the integer overload of bind and is stored as 0 or 1; the reader
        // turns it back with != 0.
        s.bind(in(TaxRateColumn::Id), r.id)
            .bind(in(TaxRateColumn::BasisPoints), r.basisPoints)
            .bind(in(TaxRateColumn::Service), r.service);
    },
    [](const SqliteStatement& q) {
        return TaxRate{q.text(out(TaxRateColumn::Id)),
                       static_cast<int>(q.integer(out(TaxRateColumn::BasisPoints))),
                       q.integer(out(TaxRateColumn::Service)) != 0};
    }};

// The method's own number is a column beside the position, so reordering the list does not
// renumber the methods.
const ListTable<PaymentMethod, PaymentMethodColumn> kPaymentMethods{
    tables::kPaymentMethods, &Settings::paymentMethods,
    [](SqliteStatement& s, const PaymentMethod& m) {
        s.bind(in(PaymentMethodColumn::Number), m.index)
            .bind(in(PaymentMethodColumn::Description), m.description)
            .bind(in(PaymentMethodColumn::AllowsVoucher), m.allowsVoucher);
    },
    [](const SqliteStatement& q) {
        return PaymentMethod{static_cast<int>(q.integer(out(PaymentMethodColumn::Number))),
                             q.text(out(PaymentMethodColumn::Description)),
                             q.integer(out(PaymentMethodColumn::AllowsVoucher)) != 0};
    }};

// A line's place is held by the position column alone. An empty line still takes a row, which
// keeps the lines after it where they were.
const ListTable<std::string, HeaderLineColumn> kHeaderLines{
    tables::kHeaderLines, &Settings::headerLines,
    [](SqliteStatement& s, const std::string& line) { s.bind(in(HeaderLineColumn::Text), line); },
    [](const SqliteStatement& q) { return q.text(out(HeaderLineColumn::Text)); }};

const ListTable<NonFiscalTotalizer, NonFiscalTotalizerColumn> kTotalizers{
    tables::kNonFiscalTotalizers, &Settings::nonFiscalTotalizers,
    [](SqliteStatement& s, const NonFiscalTotalizer& t) {
        s.bind(in(NonFiscalTotalizerColumn::Number), t.index)
            .bind(in(NonFiscalTotalizerColumn::Name), t.name)
            .bind(in(NonFiscalTotalizerColumn::Monetary), t.monetary);
    },
    [](const SqliteStatement& q) {
        return NonFiscalTotalizer{static_cast<int>(q.integer(out(NonFiscalTotalizerColumn::Number))),
                                  q.text(out(NonFiscalTotalizerColumn::Name)),
                                  q.integer(out(NonFiscalTotalizerColumn::Monetary)) != 0};
    }};

const ListTable<ManagementReport, ReportNameColumn> kReports{
    tables::kReportNames, &Settings::managementReports,
    [](SqliteStatement& s, const ManagementReport& r) {
        s.bind(in(ReportNameColumn::Number), r.index).bind(in(ReportNameColumn::Name), r.name);
    },
    [](const SqliteStatement& q) {
        return ManagementReport{static_cast<int>(q.integer(out(ReportNameColumn::Number))),
                                q.text(out(ReportNameColumn::Name))};
    }};

const ListTable<ChequeLayout, ChequeLayoutColumn> kChequeLayouts{
    tables::kChequeLayouts, &Settings::chequeLayouts,
    [](SqliteStatement& s, const ChequeLayout& l) {
        // The positions are packed into one text column and unpacked by positionsFromText, so the
        // two functions must stay each other's inverse. The packed string is a temporary: bind()
        // copies it, where bindLasting() would leave a dangling pointer by the time the insert
        // runs.
        s.bind(in(ChequeLayoutColumn::Bank), l.bank)
            .bind(in(ChequeLayoutColumn::Form), l.form)
            .bind(in(ChequeLayoutColumn::Positions), positionsText(l.positions));
    },
    [](const SqliteStatement& q) {
        return ChequeLayout{static_cast<int>(q.integer(out(ChequeLayoutColumn::Bank))),
                            static_cast<int>(q.integer(out(ChequeLayoutColumn::Form))),
                            positionsFromText(q.text(out(ChequeLayoutColumn::Positions)))};
    }};

// Every list table's first column is its position.
template <class T, class Column>
bool writeList(sqlite3* db, const ListTable<T, Column>& list, const Settings& settings) {
    const auto& rows = settings.*list.member;
    SqliteStatement clear(db, "DELETE FROM " + std::string(list.columns.table));
    SqliteStatement insert(db, list.columns.insertSql());
    // A failure here or further down can leave the table emptied or half filled, and the caller
    // has to roll back to get the old list again.
    if (!clear.run()) {
        return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Bound anew for each row, because run() clears the bindings. Three entries get the
        // positions 0, 1 and 2.
        insert.bind(1, static_cast<std::int64_t>(i));
        list.bind(insert, rows[i]);
        if (!insert.run()) {
            return false;
        }
    }
    return true;
}

// Every store is written whole when it is made, so an empty table is an emptied list.
template <class T, class Column>
bool readList(sqlite3* db, const ListTable<T, Column>& list, Settings& settings) {
    // Sorting by the position column restores the order of the list; without it SQLite promises
    // none.
    SqliteStatement query(db,
                          list.columns.selectSql("ORDER BY " + std::string(list.columns.columns[0].name)));
    std::vector<T> rows;
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        rows.push_back(list.read(query));
    }
    // An error midway leaves the settings' list as it was, since the rows are gathered in a local
    // vector first.
    if (rc != SQLITE_DONE) {
        return false;
    }
    // Replaces the list even when no row was read, so the factory entries do not come back for a
    // list that was emptied.
    settings.*list.member = std::move(rows);
    return true;
}

struct DocumentSlot {
    const char* key;  // the device value that holds its document's id, 0 for none
    std::optional<Receipt> DeviceState::*member;
};

// Each key must begin with "slot.": writeDocuments limits its comparison to that prefix and
// readDocuments selects by it.
constexpr std::array kDocumentSlots{
    DocumentSlot{"slot.receipt", &DeviceState::receipt},
    DocumentSlot{"slot.nonfiscal", &DeviceState::nonFiscal},
    DocumentSlot{"slot.closed_receipt", &DeviceState::closedReceipt},
    DocumentSlot{"slot.closed_nonfiscal", &DeviceState::closedNonFiscal},
};

// A held document whose id is still 0 is stored just like an empty slot, so it is gone after a
// load.
std::int64_t idIn(const std::optional<Receipt>& slot) {
    return slot ? slot->documentId : 0;
}

}  // namespace

// The delete is prepared here, once, so the totals table must exist before this object is made.
// Otherwise the statement stays null and each attempt to drop a total fails.
StateRows::StateRows(sqlite3* db)
    : db_(db),
      dropTotal_(db, "DELETE FROM " + std::string(tables::kTotals.table) + " WHERE key = ?1"),
      ledger_(db) {}

bool StateRows::save(const DeviceState& state, const WrittenRows& written) {
    const RowGroup groups = written.groups;
    // The && chain stops at the first write that fails. Counters and totals are written as a whole
    // group when their flag is set, else only the rows recorded as moved. Lines go last, after the
    // headers of their documents, and whatever the groups are.
    return (!has(groups, RowGroup::Settings) || writeSettings(state)) &&
           (!has(groups, RowGroup::Lists) || writeLists(state)) &&
           (!has(groups, RowGroup::Device) || writeDevice(state)) &&
           (has(groups, RowGroup::Counters) ? writeCounters(state)
                                            : writeMovedCounters(state, written.counters)) &&
           (has(groups, RowGroup::Totals) ? writeTotals(state) : writeMovedTotals(state, written.totals)) &&
           (!has(groups, RowGroup::Documents) || writeDocuments(state)) && writeLines(state, false);
}

bool StateRows::saveWhole(const DeviceState& state) {
    // save() writes only the lines that are marked, so a second pass takes in those that carry no
    // mark.
    return save(state, WrittenRows{kEveryRowGroup, {}, {}}) && writeLines(state, true);
}

namespace {

// Whether the file's value (the select's second column) is the row's.
bool holds(const SqliteStatement& file, const std::variant<std::int64_t, std::string_view>& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        // The type has to match as well: text "5" in the file is not the integer 5, and the row is
        // then written again in the state's form.
        return file.isInteger(1) && file.integer(1) == *integer;
    }
    // isInteger comes first, since textView may convert the column and spoil its type.
    return !file.isInteger(1) && file.textView(1) == std::get<std::string_view>(value);
}

}  // namespace

// The rows of a group that differ from what the file holds, read in this same transaction: the
// file is the reference, so no image of it is kept. Keys in [from, to) the file has and `rows`
// lacks are given in `stale`.
bool StateRows::changedRows(const KeyValueTable& in, std::vector<KeyedValue>& rows, const KeyRange& range,
                            std::vector<const KeyedValue*>& changed, std::vector<std::string>& stale) {
    // Both sides have to be in the same order for the merge below. std::string compares by bytes,
    // which is also how SQLite orders text by default.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    // One select is kept per table and kind, with a range or without. The bounds are bound values,
    // so a statement with a range serves any bounds.
    SqliteStatement& file = selects_[{std::string(in.table), range.from.empty()}];
    if (!file.valid()) {
        const std::string where = range.from.empty() ? ""
                                                     : " WHERE " + std::string(in.key) + " >= ?1 AND " +
                                                           std::string(in.key) + " < ?2";
        file =
            SqliteStatement(db_, "SELECT " + std::string(in.key) + ", " + std::string(in.value) + " FROM " +
                                     std::string(in.table) + where + " ORDER BY " + std::string(in.key));
    }
    if (!range.from.empty()) {
        file.bind(1, range.from).bind(2, range.to);
    }
    auto next = rows.begin();
    int rc = SQLITE_OK;
    // Walks the file and the sorted rows side by side. With a, b, d in the file and b, c, d in
    // rows, a is stale, c is changed because the file lacks it, and b and d are changed only if
    // their values differ.
    while ((rc = file.step()) == SQLITE_ROW) {
        const std::string_view key = file.textView(0);
        for (; next != rows.end() && next->key < key; ++next) {
            changed.push_back(&*next);  // not in the file yet
        }
        if (next != rows.end() && next->key == key) {
            if (!holds(file, next->value)) {
                changed.push_back(&*next);
            }
            ++next;
        } else {
            // Copied into a string, because the view of the key ends with the next step.
            stale.emplace_back(key);
        }
    }
    // Makes the kept select ready for its next use, also when it stopped on an error; rc still
    // holds that error for the result.
    file.reset();
    // What is left sorts after the file's last key. With an empty table every row arrives here.
    for (; next != rows.end(); ++next) {
        changed.push_back(&*next);
    }
    return rc == SQLITE_DONE;
}

// Writes the rows of a group that changed, in one statement.
bool StateRows::writeChanged(const KeyValueTable& into, std::vector<KeyedValue>& rows, const KeyRange& range,
                             std::vector<std::string>* stale) {
    // These point into rows, which must not be sorted or resized again before put() has finished.
    std::vector<const KeyedValue*> changed;
    std::vector<std::string> gone;
    if (!changedRows(into, rows, range, changed, gone)) {
        return false;
    }
    // Stale keys reach only a caller who asks for them. The others leave such rows in the file.
    if (stale != nullptr) {
        *stale = std::move(gone);
    }
    return put(into, changed);
}

// The rows in one statement, each replacing the value of its key. Only the state's key/value tables
// come here (settings, device, the counters and the day's totals: registers that move); what was
// issued is written once by its own inserts, and the file refuses any update of it.
// One row the file holds is updated in place: a plain UPDATE by key fires no insert trigger,
// where the upsert tries an insert first (and on `counters` runs its insert guard). Several rows go
// in one upsert, which costs less than an UPDATE each.
bool StateRows::put(const KeyValueTable& into, const std::vector<const KeyedValue*>& rows) {
    // No rows and several rows both go to upsert, which answers true at once for none.
    if (rows.size() != 1) {
        return upsert(into, rows);
    }
    // Kept per table, as the table and column names are part of the SQL while key and value are
    // bound.
    SqliteStatement& update = updates_[std::string(into.table)];
    if (!update.valid()) {
        update =
            SqliteStatement(db_, "UPDATE " + std::string(into.table) + " SET " + std::string(into.value) +
                                     " = ?2 WHERE " + std::string(into.key) + " = ?1");
    }
    const KeyedValue& row = *rows.front();
    // Key and text can be bound without a copy because the row outlives run(), which clears the
    // bindings again.
    update.bindLasting(1, row.key);
    if (const auto* integer = std::get_if<std::int64_t>(&row.value)) {
        update.bind(2, *integer);
    } else {
        update.bindLasting(2, std::get<std::string_view>(row.value));
    }
    // SQLite counts a matched row as changed even when its value stays the same, so 0 means the
    // file lacks the key and the row has to be inserted. The count must be read before another
    // statement writes.
    return update.run() && (sqlite3_changes(db_) != 0 || upsert(into, rows));
}

bool StateRows::upsert(const KeyValueTable& into, const std::vector<const KeyedValue*>& rows) {
    if (rows.empty()) {
        return true;
    }
    // The number of rows is part of the cache key, because the SQL holds one pair of placeholders
    // for each row.
    SqliteStatement& put = upserts_[{std::string(into.table), rows.size()}];
    if (!put.valid()) {
        const std::string key(into.key);
        const std::string value(into.value);
        std::string sql =
            "INSERT INTO " + std::string(into.table) + "(" + key + ", " + value + ") VALUES(?, ?)";
        // The first pair is already in the text; three rows give VALUES(?, ?), (?, ?), (?, ?).
        for (std::size_t i = 1; i < rows.size(); ++i) {
            sql += ", (?, ?)";
        }
        put = SqliteStatement(
            db_, sql + " ON CONFLICT(" + key + ") DO UPDATE SET " + value + " = excluded." + value);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row takes two positions counted from 1: row 0 has 1 and 2, row 1 has 3 and 4, row 2
        // has 5 and 6.
        const int at = static_cast<int>(2 * i + 1);
        put.bindLasting(at, rows[i]->key);
        if (const auto* integer = std::get_if<std::int64_t>(&rows[i]->value)) {
            put.bind(at + 1, *integer);
        } else {
            put.bindLasting(at + 1, std::get<std::string_view>(rows[i]->value));
        }
    }
    // The views bound above point into the caller's rows and are let go when run() resets the
    // statement.
    return put.run();
}

namespace {

// A key/value table's names: its first column is the key, its second the value.
template <class Table>
auto keyValues(const Table& table) {
    return StateRows::KeyValueTable{table.table, table.columns[0].name, table.columns[1].name};
}

// The pointers hold only while rows is neither resized nor destroyed, so the vector must be
// complete before this is called.
template <class Rows>
auto pointersTo(const Rows& rows) {
    std::vector<const typename Rows::value_type*> pointers;
    for (const auto& row : rows) {
        pointers.push_back(&row);
    }
    return pointers;
}

// Text is returned as a view of the field itself, so the field must belong to a state that
// outlives the write.
template <class T>
std::variant<std::int64_t, std::string_view> storedForm(const T& field) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string_view(field);
    } else {
        return static_cast<std::int64_t>(field);
    }
}

template <class ForEach, class Rows>
void collect(ForEach forEach, const DeviceState& state, Rows& rows) {
    forEach([&](const char* key, auto get) { rows.push_back({key, storedForm(get(state))}); });
}

}  // namespace

bool StateRows::writeSettings(const DeviceState& state) {
    std::vector<KeyedValue> rows;
    // A function template cannot be passed as an argument, so a lambda wraps the call. takeValues
    // is given the same kind of wrapper when loading.
    collect([](auto visit) { forEachSetting(visit); }, state, rows);
    // Without a range the whole table is compared. Rows with keys that the field list does not
    // name stay in the file.
    return writeChanged(keyValues(tables::kSettings), rows);
}

// The device values, the customer display's cells and cursor among them.
bool StateRows::writeDevice(const DeviceState& state) {
    std::vector<KeyedValue> rows;
    collect([](auto visit) { forEachDeviceValue(visit); }, state, rows);
    for (const auto& row : kDisplayValues) {
        if (row.number != nullptr) {
            rows.push_back({row.key, row.number(state.display)});
        } else {
            rows.push_back({row.key, std::string_view(state.display.text(row.row))});
        }
    }
    // The comparison covers the whole device table, so the slot.* rows turn up as stale. They must
    // not be deleted for that, as writeDocuments looks after them; no stale list is asked for
    // here.
    return writeChanged(keyValues(tables::kDevice), rows);
}

bool StateRows::writeCounters(const DeviceState& state) {
    std::vector<KeyedValue> rows;
    for (const auto& field : counterFields()) {
        rows.push_back({std::string(field.name), state.counters.*field.member});
    }
    return writeChanged(keyValues(tables::kCounters), rows);
}

// The counters a command moved, each by the row it recorded.
bool StateRows::writeMovedCounters(const DeviceState& state, const std::vector<std::string_view>& names) {
    std::vector<KeyedValue> rows;
    for (const auto& field : counterFields()) {
        // The loop runs over the known fields, so a name recorded twice gives one row and an
        // unknown name gives none.
        if (std::find(names.begin(), names.end(), field.name) != names.end()) {
            rows.push_back({std::string(field.name), state.counters.*field.member});
        }
    }
    // Goes to put() without reading the file first. One moved counter becomes a plain UPDATE, and
    // no moved counter writes nothing.
    return put(keyValues(tables::kCounters), pointersTo(rows));
}

// The day's totals a command moved, each by the row it recorded.
bool StateRows::writeMovedTotals(const DeviceState& state, const std::vector<std::string>& keys) {
    std::vector<KeyedValue> rows;
    const DayTotals& totals = state.day.totals;
    for (const auto& key : keys) {
        // Recorded keys come in two kinds: those by tax rate or totalizer are parsed here, and the
        // single ones are matched by the loop below. A key of neither kind is passed over.
        if (const auto split = total::SplitTotalKey::parse(key)) {
            rows.push_back({key, split->amountIn(totals)});
        }
    }
    forEachTotal([&](const char* key, auto get) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            rows.push_back({key, static_cast<std::int64_t>(get(state))});
        }
    });
    return put(keyValues(tables::kTotals), pointersTo(rows));
}

// The day's single totals, and a row per tax rate and per totalizer; those the Z cleared go.
bool StateRows::writeTotals(const DeviceState& state) {
    std::vector<KeyedValue> rows;
    collect([](auto visit) { forEachTotal(visit); }, state, rows);
    const DayTotals& totals = state.day.totals;
    // Only entries present in the map become rows, so one that was cleared is missing here and its
    // row in the file is reported as stale.
    for (const auto& [rate, cents] : totals.byTaxRateCents) {
        rows.push_back({total::SplitTotalKey::taxRate(rate).text(), cents});
    }
    for (const auto& [index, cents] : totals.byTotalizerCents) {
        rows.push_back({total::SplitTotalKey::totalizer(index).text(), cents});
    }
    std::vector<std::string> stale;
    // The changed rows are written first, and the stale ones are dropped only if that succeeded.
    return writeChanged(keyValues(tables::kTotals), rows, {}, &stale) && dropClearedTotals(stale);
}

// The amounts by tax rate and by totalizer the Z cleared.
bool StateRows::dropClearedTotals(const std::vector<std::string>& stale) {
    for (const auto& key : stale) {
        // Only keys that parse as split totals are deleted; any other row the state does not know
        // is left alone. The statement can be used again in the loop because run() resets it.
        if (total::SplitTotalKey::parse(key) && !dropTotal_.bind(1, key).run()) {
            return false;
        }
    }
    return true;
}

bool StateRows::writeLists(const DeviceState& state) {
    const Settings& settings = state.settings;
    return writeList(db_, kTaxRates, settings) && writeList(db_, kPaymentMethods, settings) &&
           writeList(db_, kHeaderLines, settings) && writeList(db_, kTotalizers, settings) &&
           writeList(db_, kReports, settings) && writeList(db_, kChequeLayouts, settings);
}

// Each slot names its document by id, and each document in a slot has its own columns written
// where they changed. Documents that leave the slots keep their rows: the ledger keeps every one.
bool StateRows::writeDocuments(const DeviceState& state) {
    std::vector<KeyedValue> slots;
    for (const auto& slot : kDocumentSlots) {
        // All slots are listed each time, an empty one with id 0, so emptying a slot updates its
        // row and does not delete it.
        slots.push_back({slot.key, idIn(state.*slot.member)});
    }
    // The slash follows the dot in ASCII, so this range covers exactly the keys that begin with
    // "slot." and the rest of the device table is not read.
    if (!writeChanged(keyValues(tables::kDevice), slots, {"slot.", "slot/"})) {
        return false;
    }
    for (const auto& slot : kDocumentSlots) {
        const std::optional<Receipt>& document = state.*slot.member;
        // The header is written only for a document that has an id, because the id is what ties it
        // to its slot.
        if (document && document->documentId != 0 && !ledger_.writeHeader(*document)) {
            return false;
        }
    }
    return true;
}

// The lines each command marked, or (`whole`) every line of the documents in the slots.
bool StateRows::writeLines(const DeviceState& state, bool whole) {
    // With three items and only index 2 marked, this gives 2; with whole set it gives 0, 1 and 2
    // and the marks play no part.
    const auto positions = [whole](const std::vector<std::size_t>& marked, std::size_t count) {
        std::vector<std::size_t> all(whole ? count : 0);
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = i;
        }
        return whole ? all : marked;
    };
    for (const auto& slot : kDocumentSlots) {
        const std::optional<Receipt>& document = state.*slot.member;
        // Without an id the lines would have no document to belong to, so they are skipped and the
        // save goes on.
        if (!document || document->documentId == 0) {
            continue;
        }
        const Receipt& r = *document;
        const std::int64_t id = r.documentId;
        // The index is both the place in the vector and the line's number for the ledger. Marks
        // are not checked against the size, so they must be dropped when lines are removed. The
        // state is const, so the marks remain set after the write.
        for (const std::size_t i : positions(r.unsaved.items, r.items.size())) {
            if (!ledger_.writeItem(id, i, r.items[i])) {
                return false;
            }
        }
        for (const std::size_t i : positions(r.unsaved.payments, r.payments.size())) {
            if (!ledger_.writePayment(id, i, r.payments[i])) {
                return false;
            }
        }
        for (const std::size_t i : positions(r.unsaved.messages, r.messageLines.size())) {
            if (!ledger_.writeMessage(id, i, r.messageLines[i])) {
                return false;
            }
        }
    }
    return true;
}

bool StateRows::load(DeviceState& state) {
    // Filled apart from the caller's state, so a read that fails halfway leaves that state
    // untouched.
    DeviceState loaded = DeviceState::factory();
    if (!readValues(loaded) || !readTables(loaded) || !readDocuments(loaded)) {
        return false;
    }
    // None of the reads above sets these records, so they are carried over before the old state is
    // replaced.
    loaded.fiscalMemoryRecords = state.fiscalMemoryRecords;
    state = std::move(loaded);
    // Comes last, so a failed load leaves the zone in use as it was.
    usePrinterZone(static_cast<long>(state.settings.zoneOffsetSeconds));
    return true;
}

bool StateRows::readValues(DeviceState& state) {
    StoredValues settings;
    StoredValues device;
    StoredValues totals;
    StoredValues counters;
    // All four tables are read before the first field is set.
    if (!readKeyValues(db_, tables::kSettings.selectSql(""), settings) ||
        !readKeyValues(db_, tables::kDevice.selectSql(""), device) ||
        !readKeyValues(db_, tables::kTotals.selectSql(""), totals) ||
        !readKeyValues(db_, tables::kCounters.selectSql(""), counters)) {
        return false;
    }
    takeValues([](auto visit) { forEachSetting(visit); }, settings, state);
    // The rows are asked and not the field, which would show a factory value whether or not the
    // file had the key.
    if (settings.find(kZoneSettingKey) == settings.end()) {
        // A store made before printers kept a zone: its times were printed in the computer's.
        state.settings.zoneOffsetSeconds = hostZoneOffset(std::time(nullptr));
    }
    takeValues([](auto visit) { forEachDeviceValue(visit); }, device, state);
    takeValues([](auto visit) { forEachTotal(visit); }, totals, state);
    state.display = displayFrom(device);
    // The single totals were taken above and their keys do not parse. For the rest, slotIn gives
    // the place in the day's totals that the key names, and the amount is assigned to it.
    for (const auto& [key, value] : totals) {
        if (const auto split = total::SplitTotalKey::parse(key)) {
            split->slotIn(state.day.totals) = value.integer;
        }
    }
    for (const auto& field : counterFields()) {
        // A counter without a row keeps its factory value and does not make the load fail.
        if (const auto found = counters.find(field.name); found != counters.end()) {
            state.counters.*field.member = found->second.integer;
        }
    }
    return true;
}

bool StateRows::readTables(DeviceState& state) {
    Settings& settings = state.settings;
    return readList(db_, kTaxRates, settings) && readList(db_, kPaymentMethods, settings) &&
           readList(db_, kHeaderLines, settings) && readList(db_, kTotalizers, settings) &&
           readList(db_, kReports, settings) && readList(db_, kChequeLayouts, settings);
}

bool StateRows::readDocuments(DeviceState& state) {
    SqliteStatement slots(db_, "SELECT key, value FROM device WHERE key LIKE 'slot.%'");
    std::map<std::string, std::int64_t, std::less<>> ids;
    int rc = SQLITE_OK;
    while ((rc = slots.step()) == SQLITE_ROW) {
        // Gathered first, so that the select has finished before the ledger is read.
        ids[slots.text(0)] = slots.integer(1);
    }
    if (rc != SQLITE_DONE) {
        return false;
    }
    for (const auto& slot : kDocumentSlots) {
        const auto found = ids.find(slot.key);
        // A missing row and id 0 mean the same: the slot stays as the factory state has it.
        if (found == ids.end() || found->second == 0) {
            continue;
        }
        auto document = ledger_.receipt(found->second);
        // The slot names a document the ledger does not give. The whole load fails, so the device
        // does not start as if that slot had been empty.
        if (!document) {
            return false;
        }
        state.*slot.member = std::move(document);
    }
    return true;
}

}  // namespace zavro::emu
