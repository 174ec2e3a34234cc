// The paper roll: every printed line is appended to a text file a user can read or follow. The
// file stays open between commands; one that was removed or replaced is opened again.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zavro::emu {

inline constexpr const char* kTapeFileName = "tape.txt";

// The lines as they stand on paper and in the journal: each ending in a newline.
std::string paperText(const std::vector<std::string>& lines);

class Tape {
  public:
    explicit Tape(std::filesystem::path file);
    ~Tape();
    Tape(const Tape&) = delete;
    Tape& operator=(const Tape&) = delete;

    // Opens the file (again, when the name now leads elsewhere), creating it empty if it is
    // missing, and gives its length now; nothing when it cannot be opened. The calls below work on
    // what the last check opened.
    std::optional<off_t> check();
    // Appends the lines (in one write), each ending in a newline, and gives the length the file had before,
    // so a document whose commit then fails can be taken off the paper again. Nothing when the lines could
    // not be written whole.
    std::optional<off_t> appendUndoable(const std::vector<std::string>& lines);
    // Appends text as it is; false when it could not be written whole.
    bool appendText(const std::string& text);
    // Cuts the file back to `length` (what appendUndoable returned).
    void cutBack(off_t length);
    const std::filesystem::path& file() const { return file_; }

  private:
    bool reopen();
    void close();

    std::filesystem::path file_;
    int fd_ = -1;
    off_t length_ = 0;  // as of the last check, and what was written since
};

}  // namespace zavro::emu
