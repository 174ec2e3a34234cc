#include "store/StateRows.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "store/StateFields.h"

namespace zavro::emu {

namespace {

struct StoredValue {
    std::int64_t integer = 0;
    std::string text;
};

using StoredValues = std::map<std::string, StoredValue, std::less<>>;

template <class T>
void assignValue(T& field, const StoredValue& stored) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = stored.text;
    } else {
        field = static_cast<T>(stored.integer);
    }
}

bool readKeyValues(sqlite3* db, const char* sql, StoredValues& values) {
    SqliteStatement query(db, sql);
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        values[query.text(0)] = {query.integer(1), query.text(1)};
    }
    return rc == SQLITE_DONE;
}

template <class ForEach>
void takeValues(ForEach forEach, const StoredValues& values, DeviceState& state) {
    forEach([&](const char* key, auto get) {
        if (const auto found = values.find(key); found != values.end()) {
            assignValue(get(state), found->second);
        }
    });
}

// The display's cells and cursor, as rows of the device table.
struct DisplayRow {
    const char* key;
    std::int64_t (*number)(const CustomerDisplay&);
    int row;  // -1 for a number, else the text row it holds
};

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
    display.configure(static_cast<int>(number("display.brightness", display.brightness())),
                      number("display.cursor_visible", display.cursorVisible()) != 0,
                      number("display.cursor_blinks", display.cursorBlinks()) != 0);
    display.restore(number("display.on", 1) != 0, {text("display.row0"), text("display.row1")},
                    static_cast<int>(number("display.cursor_row", 0)),
                    static_cast<int>(number("display.cursor_column", 0)));
    display.moveCursor(display.row(), display.column(), static_cast<int>(number("display.cursor_style", 0)));
    return display;
}

// A table of the configuration: rewritten whole when its list changed, which is seldom.
template <class T>
struct ListTable {
    const char* table;
    const char* insert;
    const char* select;
    std::vector<T> Settings::*member;
    void (*bind)(SqliteStatement&, const T&);
    T (*read)(const SqliteStatement&);
};

const ListTable<TaxRate> kTaxRates{
    "tax_rates",
    "INSERT INTO tax_rates VALUES(?1, ?2, ?3, ?4)",
    "SELECT id, basis_points, service FROM tax_rates ORDER BY position",
    &Settings::taxRates,
    [](SqliteStatement& s, const TaxRate& r) { s.bind(2, r.id).bind(3, r.basisPoints).bind(4, r.service); },
    [](const SqliteStatement& q) {
        return TaxRate{q.text(0), static_cast<int>(q.integer(1)), q.integer(2) != 0};
    }};

const ListTable<PaymentMethod> kPaymentMethods{
    "payment_methods",
    "INSERT INTO payment_methods VALUES(?1, ?2, ?3, ?4)",
    "SELECT number, description, allows_voucher FROM payment_methods ORDER BY position",
    &Settings::paymentMethods,
    [](SqliteStatement& s, const PaymentMethod& m) {
        s.bind(2, m.index).bind(3, m.description).bind(4, m.allowsVoucher);
    },
    [](const SqliteStatement& q) {
        return PaymentMethod{static_cast<int>(q.integer(0)), q.text(1), q.integer(2) != 0};
    }};

const ListTable<std::string> kHeaderLines{
    "header_lines",
    "INSERT INTO header_lines VALUES(?1, ?2)",
    "SELECT text FROM header_lines ORDER BY position",
    &Settings::headerLines,
    [](SqliteStatement& s, const std::string& line) { s.bind(2, line); },
    [](const SqliteStatement& q) { return q.text(0); }};

const ListTable<NonFiscalTotalizer> kTotalizers{
    "nonfiscal_totalizers",
    "INSERT INTO nonfiscal_totalizers VALUES(?1, ?2, ?3, ?4)",
    "SELECT number, name, monetary FROM nonfiscal_totalizers ORDER BY position",
    &Settings::nonFiscalTotalizers,
    [](SqliteStatement& s, const NonFiscalTotalizer& t) {
        s.bind(2, t.index).bind(3, t.name).bind(4, t.monetary);
    },
    [](const SqliteStatement& q) {
        return NonFiscalTotalizer{static_cast<int>(q.integer(0)), q.text(1), q.integer(2) != 0};
    }};

const ListTable<ManagementReport> kReports{
    "report_names",
    "INSERT INTO report_names VALUES(?1, ?2, ?3)",
    "SELECT number, name FROM report_names ORDER BY position",
    &Settings::managementReports,
    [](SqliteStatement& s, const ManagementReport& r) { s.bind(2, r.index).bind(3, r.name); },
    [](const SqliteStatement& q) {
        return ManagementReport{static_cast<int>(q.integer(0)), q.text(1)};
    }};

const ListTable<ChequeLayout> kChequeLayouts{
    "cheque_layouts",
    "INSERT INTO cheque_layouts VALUES(?1, ?2, ?3, ?4)",
    "SELECT bank, form, positions FROM cheque_layouts ORDER BY position",
    &Settings::chequeLayouts,
    [](SqliteStatement& s, const ChequeLayout& l) {
        s.bind(2, l.bank).bind(3, l.form).bind(4, positionsText(l.positions));
    },
    [](const SqliteStatement& q) {
        return ChequeLayout{static_cast<int>(q.integer(0)), static_cast<int>(q.integer(1)),
                            positionsFromText(q.text(2))};
    }};

template <class T>
bool writeList(sqlite3* db, const ListTable<T>& list, const Settings& settings) {
    const auto& rows = settings.*list.member;
    SqliteStatement clear(db, std::string("DELETE FROM ") + list.table);
    SqliteStatement insert(db, list.insert);
    if (!clear.run()) {
        return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        insert.bind(1, static_cast<std::int64_t>(i));
        list.bind(insert, rows[i]);
        if (!insert.run()) {
            return false;
        }
    }
    return true;
}

// Every store is written whole when it is made, so an empty table is an emptied list.
template <class T>
bool readList(sqlite3* db, const ListTable<T>& list, Settings& settings) {
    SqliteStatement query(db, list.select);
    std::vector<T> rows;
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        rows.push_back(list.read(query));
    }
    if (rc != SQLITE_DONE) {
        return false;
    }
    settings.*list.member = std::move(rows);
    return true;
}

struct DocumentSlot {
    const char* key;  // the device value that holds its document's id, 0 for none
    std::optional<Receipt> DeviceState::*member;
};

constexpr std::array kDocumentSlots{
    DocumentSlot{"slot.receipt", &DeviceState::receipt},
    DocumentSlot{"slot.nonfiscal", &DeviceState::nonFiscal},
    DocumentSlot{"slot.closed_receipt", &DeviceState::closedReceipt},
    DocumentSlot{"slot.closed_nonfiscal", &DeviceState::closedNonFiscal},
};

std::int64_t idIn(const std::optional<Receipt>& slot) {
    return slot ? slot->documentId : 0;
}

}  // namespace

StateRows::StateRows(sqlite3* db) : db_(db), ledger_(db) {}

bool StateRows::save(const DeviceState& state, RowGroup groups) {
    return (!has(groups, RowGroup::Settings) || writeSettings(state)) &&
           (!has(groups, RowGroup::Lists) || writeLists(state)) &&
           (!has(groups, RowGroup::Device) || writeDevice(state)) &&
           (!has(groups, RowGroup::Counters) || writeCounters(state)) &&
           (!has(groups, RowGroup::Totals) || writeTotals(state)) &&
           (!has(groups, RowGroup::Documents) || writeDocuments(state)) && writeLines(state, false);
}

bool StateRows::saveWhole(const DeviceState& state) {
    return save(state, kEveryRowGroup) && writeLines(state, true);
}

// One statement for all the rows of a group. A row that already holds its value is not updated,
// so SQLite writes no page for it: only what the command changed reaches the log.
bool StateRows::upsert(const char* table, const char* keyColumn, const char* valueColumn,
                       const std::vector<KeyedValue>& rows) {
    if (rows.empty()) {
        return true;
    }
    SqliteStatement& put = upserts_[{table, rows.size()}];
    if (!put.valid()) {
        std::string sql =
            std::string("INSERT INTO ") + table + "(" + keyColumn + ", " + valueColumn + ") VALUES(?, ?)";
        for (std::size_t i = 1; i < rows.size(); ++i) {
            sql += ", (?, ?)";
        }
        sql += std::string(" ON CONFLICT(") + keyColumn + ") DO UPDATE SET " + valueColumn + " = excluded." +
               valueColumn + " WHERE " + valueColumn + " IS NOT excluded." + valueColumn;
        put = SqliteStatement(db_, sql);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int at = static_cast<int>(2 * i + 1);
        put.bindLasting(at, rows[i].key);
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string_view>) {
                    put.bind(at + 1, value);
                } else {
                    put.bind(at + 1, value);
                }
            },
            rows[i].value);
    }
    return put.run();
}

namespace {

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
    collect([](auto visit) { forEachSetting(visit); }, state, rows);
    return upsert("settings", "key", "value", rows);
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
    return upsert("device", "key", "value", rows);
}

bool StateRows::writeCounters(const DeviceState& state) {
    std::vector<KeyedValue> rows;
    for (const auto& field : counterFields()) {
        rows.push_back({std::string(field.name), state.counters.*field.member});
    }
    return upsert("counters", "name", "value", rows);
}

// The day's single totals, and a row per tax rate and per totalizer; those the Z cleared go.
bool StateRows::writeTotals(const DeviceState& state) {
    std::vector<KeyedValue> rows;
    collect([](auto visit) { forEachTotal(visit); }, state, rows);
    const std::size_t single = rows.size();
    const DayTotals& totals = state.day.totals;
    for (const auto& [rate, cents] : totals.byTaxRateCents) {
        rows.push_back({"tax." + rate, cents});
    }
    for (const auto& [index, cents] : totals.byTotalizerCents) {
        rows.push_back({"nf." + std::to_string(index), cents});
    }
    return upsert("totals", "key", "cents", rows) &&
           dropClearedTotals({rows.begin() + static_cast<std::ptrdiff_t>(single), rows.end()});
}

bool StateRows::dropClearedTotals(const std::vector<KeyedValue>& kept) {
    SqliteStatement& drop = dropTotals_[kept.size()];
    if (!drop.valid()) {
        std::string sql = "DELETE FROM totals WHERE (key GLOB 'tax.*' OR key GLOB 'nf.*') AND key NOT IN (";
        for (std::size_t i = 0; i < kept.size(); ++i) {
            sql += i == 0 ? "?" : ", ?";
        }
        drop = SqliteStatement(db_, sql + ")");
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        drop.bindLasting(static_cast<int>(i + 1), kept[i].key);
    }
    return drop.run();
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
        slots.push_back({slot.key, idIn(state.*slot.member)});
    }
    if (!upsert("device", "key", "value", slots)) {
        return false;
    }
    for (const auto& slot : kDocumentSlots) {
        const std::optional<Receipt>& document = state.*slot.member;
        if (document && document->documentId != 0 && !ledger_.writeHeader(*document)) {
            return false;
        }
    }
    return true;
}

// The lines each command marked, or (`whole`) every line of the documents in the slots.
bool StateRows::writeLines(const DeviceState& state, bool whole) {
    const auto positions = [whole](const std::vector<std::size_t>& marked, std::size_t count) {
        std::vector<std::size_t> all(whole ? count : 0);
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = i;
        }
        return whole ? all : marked;
    };
    for (const auto& slot : kDocumentSlots) {
        const std::optional<Receipt>& document = state.*slot.member;
        if (!document || document->documentId == 0) {
            continue;
        }
        const Receipt& r = *document;
        const std::int64_t id = r.documentId;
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
    DeviceState loaded = DeviceState::factory();
    if (!readValues(loaded) || !readTables(loaded) || !readDocuments(loaded)) {
        return false;
    }
    loaded.fiscalMemoryRecords = state.fiscalMemoryRecords;
    state = std::move(loaded);
    return true;
}

bool StateRows::readValues(DeviceState& state) {
    StoredValues settings;
    StoredValues device;
    StoredValues totals;
    StoredValues counters;
    if (!readKeyValues(db_, "SELECT key, value FROM settings", settings) ||
        !readKeyValues(db_, "SELECT key, value FROM device", device) ||
        !readKeyValues(db_, "SELECT key, cents FROM totals", totals) ||
        !readKeyValues(db_, "SELECT name, value FROM counters", counters)) {
        return false;
    }
    takeValues([](auto visit) { forEachSetting(visit); }, settings, state);
    takeValues([](auto visit) { forEachDeviceValue(visit); }, device, state);
    takeValues([](auto visit) { forEachTotal(visit); }, totals, state);
    state.display = displayFrom(device);
    for (const auto& [key, value] : totals) {
        if (key.starts_with("tax.")) {
            state.day.totals.byTaxRateCents[key.substr(4)] = value.integer;
        } else if (key.starts_with("nf.")) {
            state.day.totals.byTotalizerCents[std::atoi(key.c_str() + 3)] = value.integer;
        }
    }
    for (const auto& field : counterFields()) {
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
        ids[slots.text(0)] = slots.integer(1);
    }
    if (rc != SQLITE_DONE) {
        return false;
    }
    for (const auto& slot : kDocumentSlots) {
        const auto found = ids.find(slot.key);
        if (found == ids.end() || found->second == 0) {
            continue;
        }
        auto document = ledger_.receipt(found->second);
        if (!document) {
            return false;
        }
        state.*slot.member = std::move(document);
    }
    return true;
}

}  // namespace zavro::emu
