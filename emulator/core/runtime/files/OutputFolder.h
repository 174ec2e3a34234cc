// The folder where the printer writes the files callers ask for: <printer folder>/files.
#pragma once

#include <filesystem>
#include <string_view>

#include "runtime/files/CallerPath.h"

namespace zavro::emu {

inline constexpr const char* kOutputFolderName = "files";

// Every step below the printer's folder is opened without following symbolic links, so a link
// planted anywhere on the way makes the operation fail instead of leading outside.
class OutputFolder {
  public:
    explicit OutputFolder(std::filesystem::path deviceFolder);

    // Creates the missing folders, then writes the bytes through a temporary file renamed into place.
    // False on any failure, with what was there left as it was.
    bool write(const OutputPath& path, std::string_view bytes) const;
    // Creates the missing folders and the file, then adds the bytes at its end in one write, so the
    // cost does not grow with the file. The file must be a regular file with one name.
    bool append(const OutputPath& path, std::string_view bytes) const;
    // What append() needs is there or can be made: the folders, and a file it may write.
    bool canAppend(const OutputPath& path) const;
    // A regular file is there (a link is not a file).
    bool exists(const OutputPath& path) const;
    bool remove(const OutputPath& path) const;
    std::filesystem::path where(const OutputPath& path) const;
    std::filesystem::path root() const { return deviceFolder_ / kOutputFolderName; }

  private:
    // A descriptor for the path's folder, or -1; the caller closes it.
    int openFolder(const OutputPath& path, bool create) const;
    // A descriptor open for appending to the path's file, or -1; the caller closes it.
    int openForAppend(const OutputPath& path) const;

    std::filesystem::path deviceFolder_;
};

}  // namespace zavro::emu
