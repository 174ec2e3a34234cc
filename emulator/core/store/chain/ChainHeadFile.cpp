#include "store/chain/ChainHeadFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace zavro::emu {

namespace {

// "seq coo mac\n": two numbers of 20 digits and the hash in hexadecimal.
constexpr std::size_t kLineSize = 20 + 1 + 20 + 1 + 64 + 1;

std::string lineOf(const ChainHead& head) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%020" PRId64 " %020" PRId64 " ", head.link.seq, head.coo);
    return numbers + hexOf(head.link.mac) + "\n";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool parseLine(const std::string& line, ChainHead& head) {
    if (line.size() != kLineSize || line[20] != ' ' || line[41] != ' ' || line.back() != '\n') {
        return false;
    }
    char* end = nullptr;
    head.link.seq = std::strtoll(line.c_str(), &end, 10);
    head.coo = std::strtoll(line.c_str() + 21, &end, 10);
    for (std::size_t i = 0; i < head.link.mac.size(); ++i) {
        const int high = hexDigit(line[42 + 2 * i]);
        const int low = hexDigit(line[43 + 2 * i]);
        if (high < 0 || low < 0) {
            return false;
        }
        head.link.mac[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return head.link.seq >= 0 && head.coo >= 0;
}

}  // namespace

std::optional<ChainHead> readChainHead(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / kChainHeadFileName;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            error = "o registro do fim da memória (chain.head) não pode ser lido: " +
                    std::string(std::strerror(errno));
        }
        return std::nullopt;
    }
    std::string line(kLineSize + 1, '\0');
    const ssize_t got = ::read(fd, line.data(), line.size());
    ::close(fd);
    line.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    ChainHead head;
    if (!parseLine(line, head)) {
        error = "o registro do fim da memória (chain.head) está danificado";
        return std::nullopt;
    }
    return head;
}

ChainHeadFile::~ChainHeadFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool ChainHeadFile::write(const ChainHead& head) {
    if (fd_ < 0) {
        const std::filesystem::path file = folder_ / kChainHeadFileName;
        fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            return false;
        }
    }
    const std::string line = lineOf(head);
    return ::pwrite(fd_, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size());
}

}  // namespace zavro::emu
