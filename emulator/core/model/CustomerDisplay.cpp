/*
 * Keeps the display's rows as text, with a cursor that write advances and moveCursor sets. Rows
 * are split into cells before a change and joined again after it, so each must hold exactly
 * kDisplayColumns cells for the cursor column to be a valid index.
 */
#include "model/CustomerDisplay.h"

#include <vector>

#include "model/TextCells.h"

namespace zavro::emu {

namespace {

std::string blankRow() {
    return std::string(kDisplayColumns, ' ');
}

std::string fitRow(std::string_view text) {
    std::vector<std::string> cells = splitCells(text);
    cells.resize(kDisplayColumns, " ");
    return joinCells(cells);
}

}  // namespace

CustomerDisplay::CustomerDisplay() {
    rows_.fill(blankRow());
}

void CustomerDisplay::write(std::string_view text) {
    for (const auto& cell : splitCells(text)) {
        // After the last cell is filled the cursor rests at row kDisplayRows, outside the display,
        // and further text is dropped until the cursor is moved or the display cleared.
        if (row_ >= kDisplayRows) {
            return;
        }
        auto cells = splitCells(rows_[static_cast<std::size_t>(row_)]);
        cells[static_cast<std::size_t>(column_)] = cell;
        rows_[static_cast<std::size_t>(row_)] = joinCells(cells);
        if (++column_ == kDisplayColumns) {
            column_ = 0;
            ++row_;
        }
    }
}

void CustomerDisplay::moveCursor(int row, int column, int style) {
    // Stored without a range check, so the caller must pass a row and column on the display.
    row_ = row;
    column_ = column;
    cursorStyle_ = style;
}

void CustomerDisplay::clear(int which) {
    if (which == 0) {
        rows_.fill(blankRow());
        row_ = 0;
        column_ = 0;
        return;
    }
    // Expects 1 or 2, and leaves the cursor where it was.
    rows_[static_cast<std::size_t>(which - 1)] = blankRow();
}

void CustomerDisplay::configure(int brightness, bool cursorVisible, bool cursorBlinks) {
    brightness_ = brightness;
    cursorVisible_ = cursorVisible;
    cursorBlinks_ = cursorBlinks;
}

void CustomerDisplay::initialise(bool on) {
    on_ = on;
    clear(0);
}

void CustomerDisplay::restore(bool on, const std::array<std::string, kDisplayRows>& rows, int row,
                              int column) {
    on_ = on;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows_[i] = fitRow(rows[i]);
    }
    // The row may equal kDisplayRows, the resting place after a full display, but the column may
    // not reach its limit; values out of range become 0.
    row_ = row >= 0 && row <= kDisplayRows ? row : 0;
    column_ = column >= 0 && column < kDisplayColumns ? column : 0;
}

}  // namespace zavro::emu
