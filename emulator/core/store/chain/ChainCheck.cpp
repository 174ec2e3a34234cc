#include "store/chain/ChainCheck.h"

#include <vector>

#include "store/SqliteStatement.h"
#include "store/chain/ChainedTables.h"

namespace zavro::emu {

namespace {

// Where the last seal put the end of what it sealed; every row after it is checked at each open.
struct SealEnds {
    ChainLink link;
    std::int64_t id = 0;
    std::int64_t crz = 0;
    std::int64_t documentId = 0;
    std::int64_t journalId = 0;
};

std::int64_t boundOf(const SealEnds& ends, SealBound bound) {
    switch (bound) {
        case SealBound::Document:
            return ends.documentId;
        case SealBound::Journal:
            return ends.journalId;
        case SealBound::Crz:
            return ends.crz;
        case SealBound::Seal:
            return ends.id;
    }
    return 0;
}

std::size_t listCount(std::string_view list) {
    std::size_t count = 1;
    for (const char c : list) {
        count += c == ',' ? 1 : 0;
    }
    return count;
}

// One table's rows in the order issued, with the chain value each carries.
struct Cursor {
    const ChainedTable* table = nullptr;
    SqliteStatement rows;
    std::size_t keys = 0;
    bool has = false;
    ChainLink link;
    bool linkValid = false;
    std::int64_t lastSeq = 0;

    std::size_t columns = 0;

    bool failed = false;  // a row that could not be read (a damaged page)

    void step() {
        const int rc = rows.step();
        has = rc == SQLITE_ROW;
        failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
        if (has) {
            sqlite3_value* chain = rows.value(static_cast<int>(keys + columns));
            linkValid = sqlite3_value_type(chain) == SQLITE_BLOB &&
                        chainFromBlob(sqlite3_value_blob(chain), sqlite3_value_bytes(chain), link);
        }
    }

    // The row's bytes as hashed, in a buffer kept from row to row.
    const std::string& bytes() {
        row.clear();
        appendChainText(row, table->name);
        for (std::size_t i = 0; i < columns; ++i) {
            appendChainValue(row, rows.value(static_cast<int>(keys + i)));
        }
        return row;
    }
    std::string row;
    std::string where() const {
        std::string text = std::string(table->name) + " ";
        for (std::size_t i = 0; i < keys; ++i) {
            text += (i == 0 ? "" : ", ") + rows.text(static_cast<int>(i));
        }
        return text;
    }
};

std::string rowFault(const Cursor& at, std::int64_t seq, const char* what) {
    return "a memória foi alterada: o registro " + std::to_string(seq) + " da cadeia (" + at.where() + ") " +
           what;
}

std::string blobOf(sqlite3_value* value) {
    const void* data = sqlite3_value_blob(value);
    return data == nullptr ? std::string()
                           : std::string(static_cast<const char*>(data), sqlite3_value_bytes(value));
}

const ChainedTable& sealTable() {
    const ChainedTable* seals = nullptr;
    for (const ChainedTable& table : chainedTables()) {
        if (table.bound == SealBound::Seal) {
            seals = &table;
        }
    }
    return *seals;
}

// The seals, each checked on its own and against the one before; the last one's ends. With `known`
// (a seal checked before, with the value it had then) only the seals from it on: it must still be
// there with that value and hash to it, and each after it follows it.
std::string checkSeals(sqlite3* db, ChainHasher& hasher, SealEnds& last, const SealEnds* known = nullptr) {
    std::string sql = "SELECT " + sealTable().columns + ", chain FROM day_seals";
    if (known != nullptr) {
        sql += " WHERE id >= " + std::to_string(known->id);
    }
    SqliteStatement query(db, sql + " ORDER BY id");
    std::string previousSeal;
    bool first = true;
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        const std::string id = query.text(0);
        ChainLink link;
        ChainLink before;
        const std::string blob = blobOf(query.value(6));
        const std::string previousRow = blobOf(query.value(5));
        const bool links = chainFromBlob(blob.data(), static_cast<int>(blob.size()), link) &&
                           chainFromBlob(previousRow.data(), static_cast<int>(previousRow.size()), before);
        std::string bytes;
        appendChainText(bytes, "day_seals");
        for (int i = 0; i < 6; ++i) {
            appendChainValue(bytes, query.value(i));
        }
        // The known seal's own link to the one before was checked with it; its bytes still hash to
        // the same value, so it is as it was then.
        const bool knownSeal = first && known != nullptr;
        if (knownSeal && (query.integer(0) != known->id || link != known->link)) {
            return "a memória foi alterada: o selo " + id + " da memória não confere";
        }
        if (!links || before.seq + 1 != link.seq || hasher.next(before, bytes) != link ||
            (!knownSeal && blobOf(query.value(4)) != previousSeal)) {
            return "a memória foi alterada: o selo " + id + " da memória não confere";
        }
        first = false;
        previousSeal = blob;
        last = {link, query.integer(0), query.integer(1), query.integer(2), query.integer(3)};
    }
    if (known != nullptr && first) {
        return "a memória foi alterada: o selo " + std::to_string(known->id) + " da memória não está nela";
    }
    return rc == SQLITE_DONE ? std::string()
                             : "a memória não pôde ser lida: " + std::string(sqlite3_errmsg(db));
}

// The rows from `start` on, merged from every table in the order issued, each chained to the one
// before it; `wanted` is a place whose value is also asked for.
// The row at the place a mark names, looked at again: it must carry the value it was checked at
// and still hash to it from the row before.
struct MarkRow {
    ChainLink before;
    bool held = false;
};

// `mark`, when given, is the row at `since`'s place, checked as it is passed.
// `until`, when given, bounds the rows read by its ends and stops the walk at `stopSeq`.
std::string checkRows(sqlite3* db, ChainHasher& hasher, const SealEnds* since, ChainReport& report,
                      std::int64_t wanted, std::optional<ChainLink>& atWanted, MarkRow* mark = nullptr,
                      const SealEnds* until = nullptr, std::int64_t stopSeq = -1) {
    std::vector<Cursor> cursors(chainedTables().size());
    for (std::size_t i = 0; i < cursors.size(); ++i) {
        const ChainedTable& table = chainedTables()[i];
        Cursor& cursor = cursors[i];
        cursor.table = &table;
        cursor.keys = listCount(table.key);
        cursor.columns = listCount(table.columns);
        std::string sql = "SELECT " + std::string(table.key) + ", " + table.columns + ", chain FROM " +
                          std::string(table.name);
        std::string where;
        if (since != nullptr) {
            where = std::string(table.from) + " >= " + std::to_string(boundOf(*since, table.bound));
        }
        if (until != nullptr) {
            where += std::string(where.empty() ? "" : " AND ") + std::string(table.from) +
                     " <= " + std::to_string(boundOf(*until, table.bound));
        }
        if (!where.empty()) {
            sql += " WHERE " + where;
        }
        // The chain value begins with the row's place, big endian: its order is the order issued.
        cursor.rows = SqliteStatement(db, sql + " ORDER BY chain");
        if (!cursor.rows.valid()) {
            return "a memória não pôde ser lida: " + std::string(sqlite3_errmsg(db));
        }
    }
    ChainLink previous = since != nullptr ? since->link : ChainLink{};
    if (wanted == previous.seq) {
        atWanted = previous;
    }
    for (Cursor& cursor : cursors) {
        cursor.step();
    }
    for (;;) {
        Cursor* next = nullptr;
        for (Cursor& cursor : cursors) {
            if (cursor.failed) {
                return "a memória não pôde ser lida (" + std::string(cursor.table->name) +
                       "): " + std::string(sqlite3_errmsg(db));
            }
            if (!cursor.has) {
                continue;
            }
            if (!cursor.linkValid) {
                return rowFault(cursor, previous.seq + 1, "não tem valor da cadeia");
            }
            if (cursor.link.seq <= cursor.lastSeq) {
                return rowFault(cursor, cursor.link.seq, "repete um lugar da cadeia");
            }
            if (next == nullptr || cursor.link.seq < next->link.seq) {
                next = &cursor;
            }
        }
        if (next == nullptr) {
            break;
        }
        next->lastSeq = next->link.seq;
        if (since != nullptr && next->link.seq <= since->link.seq) {
            if (mark != nullptr && next->link.seq == since->link.seq) {
                // Its hash is checked again when the row before it is known (a check that passed it).
                const bool rehash = mark->before.seq + 1 == next->link.seq;
                mark->held = next->link == since->link &&
                             (!rehash || hasher.next(mark->before, next->bytes()) == next->link);
            }
            next->step();  // checked already
            continue;
        }
        if (next->link.seq != previous.seq + 1) {
            return "a memória foi alterada: falta o registro " + std::to_string(previous.seq + 1) +
                   " da cadeia (antes de " + next->where() + ")";
        }
        if (hasher.next(previous, next->bytes()) != next->link) {
            return rowFault(*next, next->link.seq, "não confere");
        }
        report.beforeHead = previous;
        previous = next->link;
        if (previous.seq == wanted) {
            atWanted = previous;
        }
        ++report.rows;
        if (previous.seq == stopSeq) {
            break;
        }
        next->step();
    }
    report.head = previous;
    return {};
}

std::string checkRecorded(sqlite3* db, const std::optional<ChainHead>& recorded, const ChainReport& report,
                          const std::optional<ChainLink>& atRecorded) {
    if (!recorded) {
        return report.head.seq == 0
                   ? std::string()
                   : "a memória não tem o registro do seu fim (chain.head), que fica fora do banco";
    }
    if (recorded->link.seq > report.head.seq) {
        return "a memória voltou no tempo: o registro " + std::to_string(recorded->link.seq) +
               " da cadeia, já gravado, não está nela (a última é " + std::to_string(report.head.seq) + ")";
    }
    if (!atRecorded || atRecorded->mac != recorded->link.mac) {
        return "a memória não é a que a impressora gravou: o registro " + std::to_string(recorded->link.seq) +
               " da cadeia difere do que foi gravado";
    }
    SqliteStatement coo(db, "SELECT value FROM counters WHERE name = 'COO'");
    if (coo.step() == SQLITE_ROW && coo.integer(0) < recorded->coo) {
        return "a memória voltou no tempo: o COO " + std::to_string(coo.integer(0)) + " está abaixo do COO " +
               std::to_string(recorded->coo) + " já emitido";
    }
    return {};
}

}  // namespace

ChainReport checkChain(sqlite3* db, const ChainKey& key, ChainSpan span,
                       const std::optional<ChainHead>& recorded) {
    ChainReport report;
    ChainHasher hasher(key);
    SealEnds last;
    // At an open the seals are checked from the one the head file names, which its writer checked
    // with those before it; when that one is not there as named, all of them are.
    const bool fromNamedSeal = span == ChainSpan::SinceLastSeal && recorded && recorded->sealId != 0;
    const SealEnds named{recorded ? recorded->seal : ChainLink{}, recorded ? recorded->sealId : 0, 0, 0, 0};
    if (!fromNamedSeal || !checkSeals(db, hasher, last, &named).empty()) {
        last = SealEnds{};
        if (report.fault = checkSeals(db, hasher, last); !report.fault.empty()) {
            return report;
        }
    }
    report.lastSeal = last.link;
    const std::int64_t wanted = recorded ? recorded->link.seq : -1;
    std::optional<ChainLink> atWanted;
    const bool sinceSeal = span == ChainSpan::SinceLastSeal && last.id != 0;
    report.fault = checkRows(db, hasher, sinceSeal ? &last : nullptr, report, wanted, atWanted);
    if (sinceSeal && !report.fault.empty()) {
        // A row issued after the seal into a document older than its end (which the printer does not
        // do, but a store made whole elsewhere may) is outside the rows looked at: the whole chain tells.
        report = ChainReport{};
        return checkChain(db, key, ChainSpan::Whole, recorded);
    }
    if (report.fault.empty() && recorded && !atWanted && sinceSeal && wanted < last.link.seq) {
        // The head file lags behind the last seal (a crash right after a Z): look it up in the whole chain.
        ChainReport whole;
        report.fault = checkRows(db, hasher, nullptr, whole, wanted, atWanted);
    }
    if (report.fault.empty()) {
        report.fault = checkRecorded(db, recorded, report, atWanted);
    }
    return report;
}

ChainMark chainMarkAt(sqlite3* db, const ChainReport& report) {
    const auto newest = [db](const char* sql) {
        SqliteStatement query(db, sql);
        return query.step() == SQLITE_ROW ? query.integer(0) : 0;
    };
    return {report.head,
            report.beforeHead,
            newest("SELECT ifnull(max(id), 0) FROM documents"),
            newest("SELECT ifnull(max(id), 0) FROM journal"),
            newest("SELECT ifnull(max(crz), 0) FROM fiscal_memory"),
            newest("SELECT ifnull(max(id), 0) FROM day_seals"),
            report.lastSeal};
}

ChainReport checkChainAfter(sqlite3* db, const ChainKey& key, const ChainMark& mark,
                            const std::optional<ChainHead>& recorded) {
    ChainReport report;
    ChainHasher hasher(key);
    SealEnds last;
    const SealEnds knownSeal{mark.seal, mark.sealId, 0, 0, 0};
    if (!checkSeals(db, hasher, last, mark.sealId != 0 ? &knownSeal : nullptr).empty()) {
        return checkChain(db, key, ChainSpan::SinceLastSeal, recorded);
    }
    report.lastSeal = last.link;
    const SealEnds since{mark.head, mark.sealId, mark.crz, mark.documentId, mark.journalId};
    const std::int64_t wanted = recorded ? recorded->link.seq : -1;
    std::optional<ChainLink> atWanted;
    MarkRow row{mark.before, mark.head.seq == 0};
    report.head = mark.head;
    report.beforeHead = mark.before;
    report.fault = checkRows(db, hasher, &since, report, wanted, atWanted, &row);
    const bool held = row.held;
    // A table whose newest row is older than at the mark lost rows: the whole check tells which.
    const ChainMark now = chainMarkAt(db, report);
    const bool shrank = now.documentId < mark.documentId || now.journalId < mark.journalId ||
                        now.crz < mark.crz || now.sealId < mark.sealId || last.id < mark.sealId;
    if (!report.fault.empty() || !held || shrank || (recorded && !atWanted)) {
        return checkChain(db, key, ChainSpan::SinceLastSeal, recorded);
    }
    report.fault = checkRecorded(db, recorded, report, atWanted);
    return report;
}

namespace {

// A seal as stored: its ends, its own value, the seal before it and the row before it.
struct StoredSeal {
    SealEnds ends;
    ChainLink before;
    std::string blob;
    std::string previousSeal;
    bool hashes = false;
};

// The seals closing the days from `fromCrz` to `toCrz`, with the one before them when there is one.
std::optional<std::vector<StoredSeal>> sealsOfDays(sqlite3* db, ChainHasher& hasher, std::int64_t fromCrz,
                                                   std::int64_t toCrz) {
    SqliteStatement query(db,
                          "SELECT " + sealTable().columns +
                              ", chain FROM day_seals WHERE id >= (SELECT ifnull(max(id), 0) FROM day_seals "
                              "WHERE crz < ?1) AND id <= (SELECT ifnull(max(id), 0) FROM day_seals WHERE "
                              "crz <= ?2) ORDER BY id");
    query.bind(1, fromCrz).bind(2, toCrz);
    std::vector<StoredSeal> seals;
    int rc = SQLITE_OK;
    while ((rc = query.step()) == SQLITE_ROW) {
        StoredSeal seal;
        seal.blob = blobOf(query.value(6));
        seal.previousSeal = blobOf(query.value(4));
        const std::string previousRow = blobOf(query.value(5));
        std::string bytes;
        appendChainText(bytes, "day_seals");
        for (int i = 0; i < 6; ++i) {
            appendChainValue(bytes, query.value(i));
        }
        const bool links =
            chainFromBlob(seal.blob.data(), static_cast<int>(seal.blob.size()), seal.ends.link) &&
            chainFromBlob(previousRow.data(), static_cast<int>(previousRow.size()), seal.before);
        seal.hashes = links && seal.before.seq + 1 == seal.ends.link.seq &&
                      hasher.next(seal.before, bytes) == seal.ends.link;
        seal.ends.id = query.integer(0);
        seal.ends.crz = query.integer(1);
        seal.ends.documentId = query.integer(2);
        seal.ends.journalId = query.integer(3);
        seals.push_back(std::move(seal));
    }
    return rc == SQLITE_DONE ? std::optional(std::move(seals)) : std::nullopt;
}

// The rows one seal closes, from the seal before it (or the first row): read within both seals'
// ends and walked in chain order up to the row before the seal. A row outside those ends (a store
// made whole elsewhere) leaves a gap: then every row up to the seal is walked.
std::string checkDay(sqlite3* db, ChainHasher& hasher, const StoredSeal* prior, const StoredSeal& seal) {
    const SealEnds* since = prior != nullptr ? &prior->ends : nullptr;
    if ((since != nullptr ? since->link : ChainLink{}) == seal.before) {
        return {};  // nothing was issued between the two seals
    }
    std::optional<ChainLink> unused;
    ChainReport report;
    std::string fault =
        checkRows(db, hasher, since, report, -1, unused, nullptr, &seal.ends, seal.before.seq);
    if (!fault.empty() || report.head != seal.before) {
        report = ChainReport{};
        fault = checkRows(db, hasher, nullptr, report, -1, unused, nullptr, nullptr, seal.before.seq);
    }
    if (fault.empty() && report.head != seal.before) {
        fault = "a memória foi alterada: os registros do selo " + std::to_string(seal.ends.id) +
                " não terminam onde ele diz";
    }
    return fault;
}

}  // namespace

std::string checkSealedDays(sqlite3* db, const ChainKey& key, std::int64_t fromCrz, std::int64_t toCrz) {
    ChainHasher hasher(key);
    const auto seals = sealsOfDays(db, hasher, fromCrz, toCrz);
    if (!seals) {
        return "a memória não pôde ser lida: " + std::string(sqlite3_errmsg(db));
    }
    const StoredSeal* prior = nullptr;
    for (const StoredSeal& seal : *seals) {
        // The first one read follows the seals before it, which the open checked from the one the head
        // file names; it is checked on its own.
        const bool follows = prior == nullptr || seal.previousSeal == prior->blob;
        if (!seal.hashes || !follows) {
            return "a memória foi alterada: o selo " + std::to_string(seal.ends.id) +
                   " da memória não confere";
        }
        if (seal.ends.crz >= fromCrz) {
            if (std::string fault = checkDay(db, hasher, prior, seal); !fault.empty()) {
                return fault;
            }
        }
        prior = &seal;
    }
    return {};
}

bool hasIssuedRows(sqlite3* db) {
    for (const ChainedTable& table : chainedTables()) {
        SqliteStatement any(db, "SELECT 1 FROM " + std::string(table.name) + " LIMIT 1");
        if (any.step() == SQLITE_ROW) {
            return true;
        }
    }
    return false;
}

}  // namespace zavro::emu
