#include "WalIndexHeader.h"

#include <atomic>
#include <cstring>

namespace zavro::emu {

namespace {

// The index lives in pages of 32 KiB; the header opens the first (SQLite's on-disk format notes).
constexpr int kIndexPageSize = 32768;
constexpr std::size_t kChangeCounterAt = 8;
constexpr std::size_t kInitialisedAt = 12;
constexpr std::size_t kLastFrameAt = 16;
constexpr std::size_t kSaltsAt = 32;

template <typename T>
T fieldAt(const WalIndexHeader& header, std::size_t offset) {
    T value;
    std::memcpy(&value, header.bytes.data() + offset, sizeof value);
    return value;
}

// Word by word, as the index's fields are 32-bit words on an aligned page: a quarter of the loads
// of a byte-by-byte copy, on a path every call takes.
void copyShared(const volatile unsigned char* from, WalIndexHeader& to) {
    const auto* words = reinterpret_cast<const volatile std::uint32_t*>(from);
    for (std::size_t i = 0; i < WalIndexHeader::kSize / sizeof(std::uint32_t); ++i) {
        const std::uint32_t word = words[i];
        std::memcpy(to.bytes.data() + i * sizeof word, &word, sizeof word);
    }
}

}  // namespace

std::uint32_t WalIndexHeader::changeCounter() const {
    return fieldAt<std::uint32_t>(*this, kChangeCounterAt);
}

std::uint32_t WalIndexHeader::lastFrame() const {
    return fieldAt<std::uint32_t>(*this, kLastFrameAt);
}

std::uint64_t WalIndexHeader::salts() const {
    return fieldAt<std::uint64_t>(*this, kSaltsAt);
}

std::optional<WalIndexHeader> readWalIndexHeader(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr || file->pMethods->iVersion < 2 || file->pMethods->xShmMap == nullptr) {
        return std::nullopt;
    }
    volatile void* page = nullptr;
    if (file->pMethods->xShmMap(file, 0, kIndexPageSize, 0, &page) != SQLITE_OK || page == nullptr) {
        return std::nullopt;
    }
    // A writer writes the second copy, then the first; reading the first, then the second, and
    // finding them equal means neither was caught halfway (the way SQLite reads it itself).
    const auto* shared = static_cast<const volatile unsigned char*>(page);
    WalIndexHeader first;
    WalIndexHeader second;
    copyShared(shared, first);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    copyShared(shared + WalIndexHeader::kSize, second);
    if (first != second || first.bytes[kInitialisedAt] == 0) {
        return std::nullopt;
    }
    return first;
}

bool isOwnCommitLatest(const WalIndexHeader& before, const WalIndexHeader& after) {
    return after.salts() == before.salts() && after.changeCounter() == before.changeCounter() + 1u &&
           after.lastFrame() > before.lastFrame();
}

}  // namespace zavro::emu
