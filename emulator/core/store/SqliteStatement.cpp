/*
 * Holds one prepared SQLite statement and finalizes it at the end. Callers bind by position from
 * 1, execute with step() or run(), and read the current row's columns by index from 0. A failed
 * prepare leaves a null handle, which valid() shows and step() answers with SQLITE_MISUSE. A kept
 * statement needs a reset() between two executions, which run() does by itself.
 */
#include "store/SqliteStatement.h"

#include <utility>

namespace zavro::emu {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // A self-move would finalize the handle and then keep it.
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind(int position, std::int64_t value) {
    sqlite3_bind_int64(statement_, position, value);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int position, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, so the caller's text may be a
    // temporary.
    sqlite3_bind_text(statement_, position, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int position, std::string_view value) {
    sqlite3_bind_blob(statement_, position, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::bindLasting(int position, std::string_view value) {
    sqlite3_bind_text(statement_, position, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    return *this;
}

int SqliteStatement::step() {
    return statement_ == nullptr ? SQLITE_MISUSE : sqlite3_step(statement_);
}

bool SqliteStatement::run() {
    int rc = step();
    while (rc == SQLITE_ROW) {
        rc = step();
    }
    // rc already holds the outcome, so the reset runs after a failure too without hiding it.
    reset();
    return rc == SQLITE_DONE;
}

void SqliteStatement::reset() {
    if (statement_ != nullptr) {
        sqlite3_reset(statement_);
        // sqlite3_reset alone keeps the bindings; clearing them drops the pointers bindLasting()
        // left.
        sqlite3_clear_bindings(statement_);
    }
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    // Asked after the text call, which may convert the value and so change its size in bytes.
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(bytes), size);
}

std::string_view SqliteStatement::textView(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes == nullptr ? std::string_view()
                            : std::string_view(reinterpret_cast<const char*>(bytes), size);
}

bool SqliteStatement::isInteger(int column) const {
    // Ask this before reading the column as text, since SQLite leaves the type undefined after a
    // conversion.
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

std::string singleText(sqlite3* db, std::string_view sql) {
    SqliteStatement query(db, sql);
    return query.step() == SQLITE_ROW ? query.text(0) : std::string();
}

}  // namespace zavro::emu
