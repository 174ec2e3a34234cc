#include "store/StoreConsistency.h"

#include <map>
#include <set>
#include <type_traits>
#include <utility>

#include "model/OpenDocument.h"
#include "store/SqliteStatement.h"
#include "store/StateFields.h"
#include "store/StoreLayout.h"

namespace zavro::emu {

namespace {

using SchemaObjects = std::set<std::pair<std::string, std::string>>;  // (type, name)
using SchemaTexts = std::map<std::string, std::string>;               // guard or view: its SQL

SchemaObjects schemaObjects(sqlite3* db) {
    SchemaObjects objects;
    SqliteStatement query(db,
                          "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'trigger', 'view')");
    while (query.step() == SQLITE_ROW) {
        objects.emplace(query.text(0), query.text(1));
    }
    return objects;
}

// A guard or a view is what the layout makes, word for word: one of the same name that does
// something else (a guard that refuses nothing, a view that shows other figures) is not ours.
SchemaTexts schemaTexts(sqlite3* db) {
    SchemaTexts texts;
    SqliteStatement query(db, "SELECT name, sql FROM sqlite_master WHERE type IN ('trigger', 'view')");
    while (query.step() == SQLITE_ROW) {
        texts[query.text(0)] = query.text(1);
    }
    return texts;
}

// The tables and guards of the current layout, read off a fresh copy of it made in memory, so the
// list cannot fall behind the layout.
struct LayoutObjects {
    SchemaObjects objects;
    SchemaTexts texts;
};

const LayoutObjects& currentLayoutObjects() {
    static const LayoutObjects objects = [] {
        sqlite3* db = nullptr;
        LayoutObjects made;
        if (sqlite3_open(":memory:", &db) == SQLITE_OK) {
            sqlite3_exec(db, layout::currentTablesSql().c_str(), nullptr, nullptr, nullptr);
            sqlite3_exec(db, layout::currentGuardsSql().c_str(), nullptr, nullptr, nullptr);
            made = {schemaObjects(db), schemaTexts(db)};
        }
        sqlite3_close(db);
        return made;
    }();
    return objects;
}

std::string missingObject(sqlite3* db) {
    const SchemaObjects present = schemaObjects(db);
    const LayoutObjects& layout = currentLayoutObjects();
    for (const auto& object : layout.objects) {
        if (present.count(object) == 0) {
            return "the " + object.first + " " + object.second + " is missing";
        }
    }
    const SchemaTexts texts = schemaTexts(db);
    for (const auto& [name, sql] : layout.texts) {
        if (const auto found = texts.find(name); found == texts.end() || found->second != sql) {
            return "a memória foi alterada: " + name + " não é o que o formato da memória faz";
        }
    }
    return {};
}

std::string badCounter(sqlite3* db) {
    SqliteStatement query(db, "SELECT typeof(value), value FROM counters WHERE name = ?1");
    for (const auto& field : counterFields()) {
        query.bind(1, std::string_view(field.name));
        const bool found = query.step() == SQLITE_ROW;
        const bool whole = found && query.text(0) == "integer" && query.integer(1) >= 0;
        const std::string value = found ? query.text(1) : "";
        query.reset();
        if (!found) {
            return std::string("the counter ") + field.name + " has no row";
        }
        if (!whole) {
            return std::string("the counter ") + field.name + " holds '" + value + "'";
        }
    }
    return {};
}

std::int64_t integerOf(sqlite3* db, const char* sql) {
    SqliteStatement query(db, sql);
    return query.step() == SQLITE_ROW ? query.integer(0) : 0;
}

std::string told(std::int64_t value) {
    return std::to_string(value);
}

// Documents carried over from a layout before the chain kept only some of their counters: the
// counters' check waits for the first document issued after the move, whose seal ends at no Z. The
// seals end ever further along the documents, so they are read from the newest back only while
// they end at or after `document`.
bool carriedOver(sqlite3* db, std::int64_t document) {
    SqliteStatement seals(
        db,
        "SELECT s.document_id, EXISTS (SELECT 1 FROM documents z WHERE z.id = s.document_id "
        "AND z.kind = 'z_reduction') FROM day_seals s ORDER BY s.id DESC");
    while (seals.step() == SQLITE_ROW && seals.integer(0) >= document) {
        if (seals.integer(1) == 0) {
            return true;
        }
    }
    return false;
}

// The registers against the documents and the Zs: the COO is the newest document's, and every
// document that took a COO is there; the CRZ is the newest Z's; the counters of kinds are the newest
// document's; the GT is the last Z's and the open day's gross sales.
std::string registersDisagree(sqlite3* db, std::int64_t coo, std::int64_t crz, std::int64_t grandTotal,
                              std::int64_t lastZGrandTotal) {
    const std::int64_t newestCoo = integerOf(db, "SELECT ifnull(max(coo), 0) FROM documents");
    // Whether there is any document at all: counting them would read every one at each open.
    const bool anyDocument = integerOf(db, "SELECT EXISTS (SELECT 1 FROM documents)") != 0;
    if (newestCoo > coo) {
        return "a memória foi alterada: o COO (" + told(coo) + ") está abaixo do último documento (" +
               told(newestCoo) + ")";
    }
    if (integerOf(db, "SELECT ifnull(max(crz), 0) FROM fiscal_memory") != crz) {
        return "a memória foi alterada: o CRZ (" + told(crz) + ") não é o da última redução";
    }
    SqliteStatement newest(db, "SELECT ccf, gnf, grg, cdc, id FROM documents ORDER BY id DESC LIMIT 1");
    if (newest.step() == SQLITE_ROW && !carriedOver(db, newest.integer(4))) {
        const char* names[] = {"CCF", "GNF", "GRG", "CDC"};
        for (int i = 0; i < 4; ++i) {
            const std::int64_t counter = integerOf(
                db, (std::string("SELECT value FROM counters WHERE name = '") + names[i] + "'").c_str());
            if (counter != newest.integer(i)) {
                return std::string("a memória foi alterada: o ") + names[i] + " (" + told(counter) +
                       ") não é o do último documento (" + told(newest.integer(i)) + ")";
            }
        }
    }
    const std::int64_t gross = integerOf(db, "SELECT ifnull(max(cents), 0) FROM totals WHERE key = 'gross'");
    if (anyDocument && grandTotal != lastZGrandTotal + gross) {
        return "a memória foi alterada: o GT (" + told(grandTotal) + ") não é o da última redução (" +
               told(lastZGrandTotal) + ") mais a venda bruta do dia (" + told(gross) + ")";
    }
    return {};
}

std::string recordsDisagree(sqlite3* db) {
    const std::int64_t grandTotal = integerOf(db, "SELECT value FROM counters WHERE name = 'GT'");
    const std::int64_t lastZGrandTotal =
        integerOf(db, "SELECT grand_total FROM fiscal_memory ORDER BY crz DESC LIMIT 1");
    if (grandTotal < lastZGrandTotal) {
        return "the GT (" + std::to_string(grandTotal) + ") is below the last Z's GT (" +
               std::to_string(lastZGrandTotal) + ")";
    }
    const std::int64_t coo = integerOf(db, "SELECT value FROM counters WHERE name = 'COO'");
    const std::int64_t journalCoo = integerOf(db, "SELECT coo FROM journal ORDER BY id DESC LIMIT 1");
    if (coo != journalCoo) {
        return "the COO (" + std::to_string(coo) + ") is not the journal's last COO (" +
               std::to_string(journalCoo) + ")";
    }
    const std::int64_t crz = integerOf(db, "SELECT value FROM counters WHERE name = 'CRZ'");
    const std::int64_t records = integerOf(db, "SELECT count(*) FROM fiscal_memory");
    if (crz != records) {
        return "the CRZ (" + std::to_string(crz) + ") is not the number of fiscal-memory records (" +
               std::to_string(records) + ")";
    }
    return registersDisagree(db, coo, crz, grandTotal, lastZGrandTotal);
}

// Each slot names a document the store holds: the open and the last closed receipts are read from
// there.
std::string documentsDisagree(sqlite3* db) {
    const std::string lost = singleText(db,
                                        "SELECT key FROM device WHERE key LIKE 'slot.%' AND value <> 0 AND "
                                        "value NOT IN (SELECT id FROM documents)");
    return lost.empty() ? lost : "the " + lost + " names no document";
}

bool knownDocument(std::int64_t value) {
    return findOpenDocument(value) != nullptr;
}

// A flag is the integer 0 or 1, the open document one of its numbers; a missing row reads as the
// factory value and is no fault.
template <class ForEach>
std::string badFlag(sqlite3* db, const char* table, ForEach forEach) {
    const std::string sql = std::string("SELECT typeof(value), value FROM ") + table + " WHERE key = ?1";
    SqliteStatement query(db, sql);
    std::string fault;
    const DeviceState sample;
    forEach([&](const char* key, auto get) {
        using Field = std::remove_cvref_t<decltype(get(sample))>;
        constexpr bool isFlag = std::is_same_v<Field, bool>;
        constexpr bool isDocument = std::is_same_v<Field, OpenDocument>;
        if (!fault.empty() || !(isFlag || isDocument)) {
            return;
        }
        query.bind(1, std::string_view(key));
        if (query.step() == SQLITE_ROW) {
            const bool integer = query.text(0) == "integer";
            const std::int64_t value = query.integer(1);
            const bool known = integer && (isFlag ? (value == 0 || value == 1) : knownDocument(value));
            if (!known) {
                fault = std::string("the ") + (isFlag ? "flag " : "value ") + key + " holds '" +
                        query.text(1) + "'";
            }
        }
        query.reset();
    });
    return fault;
}

std::string firstInconsistency(sqlite3* db) {
    if (std::string fault = missingObject(db); !fault.empty()) {
        return fault;
    }
    for (auto check : {badCounter, recordsDisagree, documentsDisagree}) {
        if (std::string fault = check(db); !fault.empty()) {
            return fault;
        }
    }
    if (std::string fault = badFlag(db, "device", [](auto visit) { forEachDeviceValue(visit); });
        !fault.empty()) {
        return fault;
    }
    return badFlag(db, "settings", [](auto visit) { forEachSetting(visit); });
}

}  // namespace

std::string storeInconsistency(sqlite3* db) {
    const bool ownTransaction = sqlite3_get_autocommit(db) != 0;
    if (ownTransaction && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return "the store cannot be read";
    }
    std::string fault = firstInconsistency(db);
    if (ownTransaction) {
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // The checks of the registers and the layout's text say it in Portuguese, whole.
    if (fault.empty() || fault.starts_with("a memória")) {
        return fault;
    }
    return "the store's memory is inconsistent: " + fault;
}

}  // namespace zavro::emu
