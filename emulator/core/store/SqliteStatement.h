// A prepared SQLite statement that finalizes itself; binds by position, reads columns by index.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zavro::emu {

class SqliteStatement {
  public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return statement_ != nullptr; }
    SqliteStatement& bind(int position, std::int64_t value);
    SqliteStatement& bind(int position, std::string_view value);
    SqliteStatement& bindBlob(int position, std::string_view value);
    // Binds text without copying it, for the rows every sale writes: the text must stay as it is
    // until the statement has run (run() and reset() let go of it).
    SqliteStatement& bindLasting(int position, std::string_view value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Runs to completion and resets; true when it finished without error.
    bool run();
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    // The text of a column, valid until the next step or reset.
    std::string_view textView(int column) const;
    bool isInteger(int column) const;
    // The column's value as SQLite holds it, valid until the next step or reset.
    sqlite3_value* value(int column) const { return sqlite3_column_value(statement_, column); }
    sqlite3_stmt* handle() const { return statement_; }

  private:
    sqlite3_stmt* statement_ = nullptr;
};

// The first column of the first row a query gives, or empty when it gives none.
std::string singleText(sqlite3* db, std::string_view sql);

}  // namespace zavro::emu
