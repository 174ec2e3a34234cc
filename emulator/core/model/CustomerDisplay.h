// The customer display: two rows of twenty characters and a cursor.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zavro::emu {

inline constexpr int kDisplayRows = 2;
inline constexpr int kDisplayColumns = 20;

class CustomerDisplay {
  public:
    CustomerDisplay();

    bool on() const { return on_; }
    int row() const { return row_; }
    int column() const { return column_; }
    int brightness() const { return brightness_; }
    bool cursorVisible() const { return cursorVisible_; }
    bool cursorBlinks() const { return cursorBlinks_; }
    int cursorStyle() const { return cursorStyle_; }
    // Each row as twenty characters (UTF-8).
    const std::string& text(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    // Writes from the cursor on, wrapping to the second row; what passes the last cell is dropped.
    void write(std::string_view text);
    void moveCursor(int row, int column, int style);
    // 0 clears both rows and sends the cursor home; 1 or 2 clears that row only.
    void clear(int which);
    void configure(int brightness, bool cursorVisible, bool cursorBlinks);
    // Switched on: blank, cursor home. Switched off: keeps nothing.
    void initialise(bool on);

    // Restores a stored display; rows are padded or cut to twenty characters.
    void restore(bool on, const std::array<std::string, kDisplayRows>& rows, int row, int column);

    bool operator==(const CustomerDisplay&) const = default;

  private:
    std::array<std::string, kDisplayRows> rows_;
    int row_ = 0;
    int column_ = 0;
    int cursorStyle_ = 0;
    int brightness_ = 4;
    bool cursorVisible_ = true;
    bool cursorBlinks_ = false;
    bool on_ = true;
};

}  // namespace zavro::emu
