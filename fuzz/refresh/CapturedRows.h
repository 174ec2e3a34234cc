// The seven rows as plain texts, in place of the window's edits.
#pragma once

#include <QString>
#include <array>

#include "status/ResultRows.h"

class CapturedRows : public ResultRows {
  public:
    void setRow(ResultRow row, const QString& text) override { rows_[index(row)] = text; }
    const QString& row(ResultRow row) const { return rows_[index(row)]; }

  private:
    static std::size_t index(ResultRow row) { return static_cast<std::size_t>(row) - 1; }
    std::array<QString, 7> rows_;
};
