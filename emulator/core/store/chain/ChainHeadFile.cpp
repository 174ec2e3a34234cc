/*
 * Turns the chain's newest place and value, the COO and the newest seal into one line of fixed
 * width, and back. Writing goes through lineOf and a descriptor kept open between calls; reading
 * opens the file afresh, and parseLine takes the line apart at fixed offsets with parsePart. The
 * two directions share no format description beyond the size constants, so they must change
 * together.
 */
#include "store/chain/ChainHeadFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace zavro::emu {

namespace {

// "seq coo mac seal-id seal-seq seal-mac\n": numbers of 20 digits and hashes in hexadecimal. A file
// written before the seals were named ends after the first hash.
constexpr std::size_t kHeadSize = 20 + 1 + 20 + 1 + 64;
constexpr std::size_t kOldLineSize = kHeadSize + 1;
// 106 + 108 = 214 bytes against 107 for the older line, so the length alone tells the two forms
// apart.
constexpr std::size_t kLineSize = kHeadSize + 1 + 20 + 1 + 20 + 1 + 64 + 1;

std::string twoNumbers(std::int64_t first, std::int64_t second) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%020" PRId64 " %020" PRId64 " ", first, second);
    return numbers;
}

std::string lineOf(const ChainHead& head) {
    return twoNumbers(head.link.seq, head.coo) + hexOf(head.link.mac) + " " +
           twoNumbers(head.sealId, head.seal.seq) + hexOf(head.seal.mac) + "\n";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Two numbers and a hash from `at` on: a place and a value, or an id, a place and a value.
bool parsePart(const std::string& line, std::size_t at, std::int64_t& first, ChainLink& link,
               std::int64_t& second) {
    // The caller has checked the line's length, so these offsets exist. strtoll stops at each
    // space: with `at` 0 the numbers start at 0 and 21, and the hash at 42.
    if (line[at + 20] != ' ' || line[at + 41] != ' ') {
        return false;
    }
    char* end = nullptr;
    first = std::strtoll(line.c_str() + at, &end, 10);
    second = std::strtoll(line.c_str() + at + 21, &end, 10);
    for (std::size_t i = 0; i < link.mac.size(); ++i) {
        const int high = hexDigit(line[at + 42 + 2 * i]);
        const int low = hexDigit(line[at + 43 + 2 * i]);
        if (high < 0 || low < 0) {
            return false;
        }
        link.mac[i] = static_cast<unsigned char>(high * 16 + low);
    }
    // strtoll accepts a sign, so a negative number is refused here.
    return first >= 0 && second >= 0;
}

bool parseLine(const std::string& line, ChainHead& head) {
    if ((line.size() != kLineSize && line.size() != kOldLineSize) || line.back() != '\n') {
        return false;
    }
    std::int64_t coo = 0;
    if (!parsePart(line, 0, head.link.seq, head.link, coo)) {
        return false;
    }
    head.coo = coo;
    if (line.size() == kOldLineSize) {
        return true;
    }
    // The seal's part leads with its id, so its place is the second number and goes into
    // head.seal.seq.
    return line[kHeadSize] == ' ' && parsePart(line, kHeadSize + 1, head.sealId, head.seal, head.seal.seq);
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
    // One byte more than a full line, so that a longer file reads as 215 bytes and fails
    // parseLine's size test; a failed read becomes an empty line and fails it too.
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
    // 214 bytes from offset 0 cover an earlier line of either form whole, with nothing to
    // truncate.
    const std::string line = lineOf(head);
    return ::pwrite(fd_, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size());
}

}  // namespace zavro::emu
