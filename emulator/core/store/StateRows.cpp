#include "StateRows.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "StateFields.h"

namespace zavro::emu {

namespace {

struct StoredValue {
    std::int64_t integer = 0;
    std::string text;
};

using StoredValues = std::map<std::string, StoredValue, std::less<>>;

template <class T>
void bindValue(SqliteStatement& statement, int position, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        statement.bind(position, std::string_view(value));
    } else {
        statement.bind(position, static_cast<std::int64_t>(value));
    }
}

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

// Writes each field of a key/value table that differs from what the file holds.
template <class ForEach>
bool putChangedValues(ForEach forEach, SqliteStatement& put, const DeviceState& now, DeviceState& held,
                      bool whole) {
    bool ok = true;
    forEach([&](const char* key, auto get) {
        const auto& value = get(now);
        auto& stored = get(held);
        if (!ok || (!whole && value == stored)) {
            return;
        }
        put.bind(1, std::string_view(key));
        bindValue(put, 2, value);
        ok = put.run();
        stored = value;
    });
    return ok;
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
bool writeList(sqlite3* db, const ListTable<T>& list, const Settings& now, Settings& held, bool whole) {
    const auto& rows = now.*list.member;
    if (!whole && rows == held.*list.member) {
        return true;
    }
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
    held.*list.member = rows;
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

bool sameHeader(const Receipt& a, const Receipt& b) {
    return a.phase == b.phase && a.consumerId == b.consumerId && a.consumerName == b.consumerName &&
           a.consumerAddress == b.consumerAddress && a.subtotalAdjustment == b.subtotalAdjustment;
}

// What the file holds of this document, from whichever slot held it (a receipt moves from the open
// slot to the closed one unchanged); nullptr when no slot did.
const Receipt* heldDocument(const DeviceState& held, std::int64_t id) {
    for (const auto& slot : kDocumentSlots) {
        if (const auto& document = held.*slot.member; document && document->documentId == id) {
            return &*document;
        }
    }
    return nullptr;
}

// Writes the lines of one list that differ from the held ones (none when nothing is held).
template <class T, class Write>
bool writeLines(const std::vector<T>& now, const std::vector<T>* held, Write write) {
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (held != nullptr && i < held->size() && now[i] == (*held)[i]) {
            continue;
        }
        if (!write(i, now[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

StateRows::StateRows(sqlite3* db)
    : db_(db),
      putSetting_(
          db, "INSERT INTO settings VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
      putDeviceValue_(
          db, "INSERT INTO device VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
      dropTotal_(db, "DELETE FROM totals WHERE key = ?1"),
      putCounter_(
          db, "INSERT INTO counters VALUES(?1, ?2) ON CONFLICT(name) DO UPDATE SET value = excluded.value"),
      ledger_(db) {}

void StateRows::rolledBack() {
    if (written_) {
        known_ = false;
    }
    written_ = false;
}

void StateRows::fiscalMemoryGrew() {
    written_ = true;
    ++held_.fiscalMemoryRecords;
}

// Without a known image of the file the difference cannot be told: the caller loads first.
bool StateRows::save(const DeviceState& state) {
    return known_ && write(state, false);
}

bool StateRows::saveWhole(const DeviceState& state) {
    held_ = DeviceState::factory();
    return write(state, true);
}

bool StateRows::write(const DeviceState& state, bool whole) {
    written_ = true;
    known_ = writeValues(state, whole) && writeDisplay(state, whole) && writeCounters(state, whole) &&
             writeTotals(state, whole) && writeTables(state, whole) && writeDocuments(state, whole);
    return known_;
}

bool StateRows::writeValues(const DeviceState& state, bool whole) {
    return putChangedValues([](auto visit) { forEachSetting(visit); }, putSetting_, state, held_, whole) &&
           putChangedValues([](auto visit) { forEachDeviceValue(visit); }, putDeviceValue_, state, held_,
                            whole);
}

bool StateRows::writeDisplay(const DeviceState& state, bool whole) {
    if (!whole && state.display == held_.display) {
        return true;
    }
    for (const auto& row : kDisplayValues) {
        putDeviceValue_.bind(1, std::string_view(row.key));
        if (row.number != nullptr) {
            putDeviceValue_.bind(2, row.number(state.display));
        } else {
            putDeviceValue_.bind(2, state.display.text(row.row));
        }
        if (!putDeviceValue_.run()) {
            return false;
        }
    }
    held_.display = state.display;
    return true;
}

bool StateRows::writeCounters(const DeviceState& state, bool whole) {
    for (const auto& field : counterFields()) {
        const std::int64_t value = state.counters.*field.member;
        if (!whole && value == held_.counters.*field.member) {
            continue;
        }
        if (!putCounter_.bind(1, std::string_view(field.name)).bind(2, value).run()) {
            return false;
        }
        held_.counters.*field.member = value;
    }
    return true;
}

// A sale moves several of the day's totals at once (gross, items, lines). Nothing in the file guards
// them, so they are replaced in one statement, which fires no trigger. The GT is a counter.
bool StateRows::writeTotals(const DeviceState& state, bool whole) {
    std::vector<std::pair<std::string, std::int64_t>> changed;
    changed.reserve(kTotalsPerStatement);
    forEachTotal([&](const char* key, auto get) {
        const std::int64_t value = get(state);
        auto& held = get(held_);
        if (whole || value != held) {
            changed.emplace_back(key, value);
            held = value;
        }
    });
    // The amounts by tax rate and by totalizer: a row each, dropped when the Z clears them.
    const auto collect = [&](const auto& now, auto& held, auto keyOf) {
        for (const auto& [key, cents] : now) {
            const auto found = held.find(key);
            if (whole || found == held.end() || found->second != cents) {
                changed.emplace_back(keyOf(key), cents);
            }
        }
        for (const auto& [key, cents] : held) {
            if (now.count(key) == 0 && !dropTotal_.bind(1, keyOf(key)).run()) {
                return false;
            }
        }
        held = now;
        return true;
    };
    const DayTotals& now = state.day.totals;
    DayTotals& held = held_.day.totals;
    return collect(now.byTaxRateCents, held.byTaxRateCents,
                   [](const std::string& id) { return "tax." + id; }) &&
           collect(now.byTotalizerCents, held.byTotalizerCents,
                   [](int index) { return "nf." + std::to_string(index); }) &&
           putTotals(changed);
}

bool StateRows::putTotals(const std::vector<std::pair<std::string, std::int64_t>>& rows) {
    for (std::size_t first = 0; first < rows.size(); first += kTotalsPerStatement) {
        const std::size_t count = std::min(kTotalsPerStatement, rows.size() - first);
        SqliteStatement& put = putTotals_[count - 1];
        if (!put.valid()) {
            std::string sql = "INSERT OR REPLACE INTO totals VALUES(?, ?)";
            for (std::size_t i = 1; i < count; ++i) {
                sql += ", (?, ?)";
            }
            put = SqliteStatement(db_, sql);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const auto& [key, cents] = rows[first + i];
            put.bindLasting(static_cast<int>(2 * i + 1), key).bind(static_cast<int>(2 * i + 2), cents);
        }
        if (!put.run()) {
            return false;
        }
    }
    return true;
}

bool StateRows::writeTables(const DeviceState& state, bool whole) {
    const Settings& now = state.settings;
    Settings& held = held_.settings;
    return writeList(db_, kTaxRates, now, held, whole) && writeList(db_, kPaymentMethods, now, held, whole) &&
           writeList(db_, kHeaderLines, now, held, whole) && writeList(db_, kTotalizers, now, held, whole) &&
           writeList(db_, kReports, now, held, whole) && writeList(db_, kChequeLayouts, now, held, whole);
}

// Each slot names its document by id; a document's rows are written where they differ from what the
// file holds of it. Documents that leave the slots keep their rows: the ledger keeps every one.
bool StateRows::writeDocuments(const DeviceState& state, bool whole) {
    for (const auto& slot : kDocumentSlots) {
        const std::int64_t id = idIn(state.*slot.member);
        if ((whole || id != idIn(held_.*slot.member)) &&
            !putDeviceValue_.bind(1, std::string_view(slot.key)).bind(2, id).run()) {
            return false;
        }
    }
    for (const auto& slot : kDocumentSlots) {
        const std::optional<Receipt>& now = state.*slot.member;
        if (!now || now->documentId == 0) {
            continue;
        }
        const Receipt* held = whole ? nullptr : heldDocument(held_, now->documentId);
        const std::int64_t id = now->documentId;
        const bool written =
            (held != nullptr && sameHeader(*now, *held)) || ledger_.writeHeader(*now);
        if (!written ||
            !writeLines(now->items, held ? &held->items : nullptr,
                        [&](std::size_t i, const ReceiptItem& item) { return ledger_.writeItem(id, i, item); }) ||
            !writeLines(now->payments, held ? &held->payments : nullptr,
                        [&](std::size_t i, const Payment& payment) { return ledger_.writePayment(id, i, payment); }) ||
            !writeLines(now->messageLines, held ? &held->messageLines : nullptr,
                        [&](std::size_t i, const std::string& line) { return ledger_.writeMessage(id, i, line); })) {
            return false;
        }
    }
    for (const auto& slot : kDocumentSlots) {
        held_.*slot.member = state.*slot.member;
    }
    return true;
}

bool StateRows::load(DeviceState& state) {
    DeviceState loaded = DeviceState::factory();
    if (!readValues(loaded) || !readTables(loaded) || !readDocuments(loaded)) {
        known_ = false;
        return false;
    }
    loaded.fiscalMemoryRecords = state.fiscalMemoryRecords;
    held_ = loaded;
    known_ = true;
    written_ = false;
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
