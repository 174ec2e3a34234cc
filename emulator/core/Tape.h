// The paper roll: every printed line is appended to a text file a user can read or follow.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zavro::emu {

inline constexpr const char* kTapeFileName = "tape.txt";

class Tape {
  public:
    explicit Tape(std::filesystem::path file);

    // Appends the lines, each ending in a newline; false when the file cannot be written.
    bool append(const std::vector<std::string>& lines) const;
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
};

}  // namespace zavro::emu
