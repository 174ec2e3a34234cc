#include "store/chain/ChainKey.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zavro::emu {

namespace {

std::filesystem::path keyFile(const std::filesystem::path& folder) {
    return folder / kChainKeyFileName;
}

}  // namespace

std::optional<ChainKey> readChainKey(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = keyFile(folder);
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENOENT ? "a chave da memória (chain.key) não existe"
                                : "a chave da memória (chain.key) não pode ser lida: " +
                                      std::string(std::strerror(errno));
        return std::nullopt;
    }
    struct stat status {};
    ChainKey key{};
    const bool statted = ::fstat(fd, &status) == 0;
    const ssize_t got = ::read(fd, key.data(), key.size());
    ::close(fd);
    if (!statted || !S_ISREG(status.st_mode) || (status.st_mode & 077) != 0) {
        error = "a chave da memória (chain.key) não é um arquivo só do seu dono";
        return std::nullopt;
    }
    if (got != static_cast<ssize_t>(key.size()) || status.st_size != static_cast<off_t>(key.size())) {
        error = "a chave da memória (chain.key) está danificada";
        return std::nullopt;
    }
    return key;
}

// Written under a name of its own, flushed, then renamed into place: a key is made once per printer,
// and a store chained with a key that was lost could never be checked again.
std::optional<ChainKey> makeChainKey(const std::filesystem::path& folder, KeyMade made, std::string& error) {
    ChainKey key{};
    unsigned char tag[4] = {};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1 || RAND_bytes(tag, sizeof tag) != 1) {
        error = "não foi possível sortear a chave da memória";
        return std::nullopt;
    }
    const std::filesystem::path file = keyFile(folder);
    const std::filesystem::path fresh = file.string() + ".new-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(tag[0] | tag[1] << 8 | tag[2] << 16);
    ::unlink(fresh.c_str());
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                         ::fsync(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    // A key made beside another process that made one first gives way to it: the store is chained
    // with one key only.
    const bool placed = written && (made == KeyMade::InPlaceOfAny ? ::rename(fresh.c_str(), file.c_str()) == 0
                                                                  : ::link(fresh.c_str(), file.c_str()) == 0);
    const int failure = errno;
    ::unlink(fresh.c_str());
    if (!placed && written && made == KeyMade::IfMissing && failure == EEXIST) {
        return readChainKey(folder, error);
    }
    if (!placed) {
        error =
            "não foi possível gravar a chave da memória (chain.key): " + std::string(std::strerror(failure));
        return std::nullopt;
    }
    return key;
}

}  // namespace zavro::emu
