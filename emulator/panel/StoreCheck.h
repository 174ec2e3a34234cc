// What the panel finds at the store's path, looked at through a read-only connection so that
// looking never creates, converts or repairs anything: nothing yet, a store it can show, or a
// file that cannot be read as the printer's memory (and why, in words for the user).
#pragma once

#include <sys/types.h>

#include <QString>
#include <ctime>
#include <filesystem>
#include <optional>

// Which file is at the path (device and inode), and its size and last change, to notice a file
// replaced, removed or rewritten since the last look.
struct StoreFileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::time_t changedSeconds = 0;
    long changedNanoseconds = 0;

    bool sameFile(const StoreFileStamp& other) const {
        return device == other.device && inode == other.inode;
    }
    bool operator==(const StoreFileStamp&) const = default;
};

// nullopt when nothing is at the path.
std::optional<StoreFileStamp> stampOf(const std::filesystem::path& file);

struct StoreCheck {
    enum class Verdict { Missing, Readable, Unreadable };
    Verdict verdict = Verdict::Missing;
    QString reason;  // why it cannot be read, for Unreadable
};

StoreCheck checkStore(const std::filesystem::path& file);
