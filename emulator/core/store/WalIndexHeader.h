// The header of SQLite's write-ahead-log index: the shared-memory record every connection to the
// store reads before it reads a page, and every commit rewrites. Comparing two copies of it tells
// whether anyone committed in between without opening a read transaction (two lock calls and a
// statement on every status query).
#pragma once

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <optional>

namespace zavro::emu {

struct WalIndexHeader {
    // Two identical 48-byte copies open the index (native byte order); we keep one.
    static constexpr std::size_t kSize = 48;
    std::array<unsigned char, kSize> bytes{};

    std::uint32_t changeCounter() const;  // grows by one with every header a commit or restart writes
    std::uint32_t lastFrame() const;      // frames in the log
    std::uint64_t salts() const;          // the log's generation: new whenever the log starts over

    friend bool operator==(const WalIndexHeader&, const WalIndexHeader&) = default;
};

// The header as it stands, or nullopt when it cannot be read consistently (no shared memory yet, a
// writer halfway through it): the caller then asks SQLite the long way.
std::optional<WalIndexHeader> readWalIndexHeader(sqlite3* db);

// Read after a commit of our own: true when `after` is the header that commit wrote, with nobody
// else's commit since. `before` is the header read while our write lock was held.
// A commit by anyone adds one to the counter; a later commit in the same log adds frames, a later
// restart changes the salts. Our own commit that restarted the log cannot be told from a restart by
// someone else, so it is not vouched for.
bool isOwnCommitLatest(const WalIndexHeader& before, const WalIndexHeader& after);

}  // namespace zavro::emu
