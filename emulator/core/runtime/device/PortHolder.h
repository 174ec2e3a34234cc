// Who holds the virtual serial port: the process whose lock the kernel lists on the port's lock file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zavro::emu {

struct PortHolder {
    long pid = 0;
    std::string program;  // the process's command name, empty when it cannot be read
};

// Reads the kernel's lock table; nullopt when nobody holds the port (or the file does not exist).
std::optional<PortHolder> findPortHolder(const std::filesystem::path& lockFile);

// One line of /proc/locks as the holder of the file with this device and inode, or nullopt.
std::optional<long> lockHolderPid(const std::string& line, unsigned deviceMajor, unsigned deviceMinor,
                                  unsigned long inode);

}  // namespace zavro::emu
