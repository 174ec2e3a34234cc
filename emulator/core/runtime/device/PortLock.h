// Cross-process ownership of the virtual serial port: an advisory lock on a file.
#pragma once

#include <cstdint>
#include <filesystem>

namespace zavro::emu {

// The kernel drops the lock when the holder closes it or dies, so a crash never leaves the port taken.
class PortLock {
  public:
    enum class Outcome { Acquired, HeldElsewhere, Failed };

    explicit PortLock(std::filesystem::path lockFile);
    ~PortLock();
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    Outcome acquire();
    void release();
    bool held() const { return fd_ >= 0; }
    // Names the lock's current hold, each acquisition a new one; 0 while it is not held.
    std::uint64_t hold() const { return held() ? acquisitions_ : 0; }

  private:
    std::filesystem::path lockFile_;
    int fd_ = -1;
    std::uint64_t acquisitions_ = 0;
};

}  // namespace zavro::emu
