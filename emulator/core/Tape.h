// The paper roll: every printed line is appended to a text file a user can read or follow.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zavro::emu {

inline constexpr const char* kTapeFileName = "tape.txt";

class Tape {
  public:
    explicit Tape(std::filesystem::path file);

    // Appends the lines, each ending in a newline; false when the file cannot be written.
    bool append(const std::vector<std::string>& lines) const;
    // As append(), and gives the length the file had before, so a document whose commit then
    // fails can be taken off the paper again. Nothing when the lines could not be written whole.
    std::optional<off_t> appendUndoable(const std::vector<std::string>& lines) const;
    // Cuts the file back to `length` (what appendUndoable returned).
    void cutBack(off_t length) const;
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
};

}  // namespace zavro::emu
