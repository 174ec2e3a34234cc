#include "runtime/device/PortHolder.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <sstream>

namespace zavro::emu {

namespace {

std::string programName(long pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}  // namespace

// "1: FLOCK  ADVISORY  WRITE 4242 08:01:131075 0 EOF"; waiting processes are listed with "->".
std::optional<long> lockHolderPid(const std::string& line, unsigned deviceMajor, unsigned deviceMinor,
                                  unsigned long inode) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, file;
    long pid = 0;
    if (!(fields >> number >> kind) || kind == "->" || !(fields >> mode >> access >> pid >> file)) {
        return std::nullopt;
    }
    unsigned major = 0, minor = 0;
    unsigned long fileInode = 0;
    char colon1 = 0, colon2 = 0;
    std::istringstream id(file);
    id >> std::hex >> major >> colon1 >> minor >> colon2 >> std::dec >> fileInode;
    if (id.fail() || colon1 != ':' || colon2 != ':') {
        return std::nullopt;
    }
    if (major != deviceMajor || minor != deviceMinor || fileInode != inode) {
        return std::nullopt;
    }
    return pid;
}

std::optional<PortHolder> findPortHolder(const std::filesystem::path& lockFile) {
    struct stat info {};
    if (::stat(lockFile.c_str(), &info) != 0) {
        return std::nullopt;
    }
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        if (auto pid = lockHolderPid(line, major(info.st_dev), minor(info.st_dev), info.st_ino)) {
            return PortHolder{*pid, programName(*pid)};
        }
    }
    return std::nullopt;
}

}  // namespace zavro::emu
