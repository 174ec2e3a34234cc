// Rows held back during one refresh and handed on when it ends, each once with its last text. The
// refresh blanks every row before it fills them; nothing is painted in between, so the panel
// shows the same, but a row whose text did not change is not laid out twice for nothing.
#pragma once

#include <array>
#include <optional>

#include "status/ResultRows.h"

class PendingRows : public ResultRows {
  public:
    explicit PendingRows(ResultRows& target) : target_(target) {}
    // Also when the refresh is left by an exception: the rows written until then are shown.
    ~PendingRows() override;
    PendingRows(const PendingRows&) = delete;
    PendingRows& operator=(const PendingRows&) = delete;

    void setRow(ResultRow row, const QString& text) override;

  private:
    ResultRows& target_;
    std::array<std::optional<QString>, 7> texts_;  // by row, Comando first
};
