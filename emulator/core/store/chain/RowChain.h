// The chain over every row the printer issued: each row's chain value is a keyed hash
// (HMAC-SHA-256) of the previous row's value, the row's place in the chain and the row's own bytes,
// in the order issued. The value is kept in the row's `chain` column as its place (8 bytes, big
// endian, so blobs sort by it) followed by the hash (32 bytes).
#pragma once

#include <openssl/evp.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "store/chain/ChainKey.h"

namespace zavro::emu {

using ChainMac = std::array<unsigned char, 32>;

struct ChainLink {
    std::int64_t seq = 0;  // 0 before the first row
    ChainMac mac{};        // all zeros before the first row
    bool operator==(const ChainLink&) const = default;
};

inline constexpr int kChainBlobSize = 8 + 32;

std::string chainBlob(const ChainLink& link);
// False when the blob is not a chain value.
bool chainFromBlob(const void* blob, int size, ChainLink& link);
std::string hexOf(const ChainMac& mac);

// The row's bytes as they are hashed: the table's name, then each value with its type.
void appendChainValue(std::string& bytes, sqlite3_value* value);
// A text as appendChainValue writes one (the table's name leads every row's bytes).
void appendChainText(std::string& bytes, std::string_view text);
// HMAC-SHA-256 with one key, set up once: a row's hash costs its bytes, not the key's setting up.
class ChainHasher {
  public:
    explicit ChainHasher(const ChainKey& key);
    ~ChainHasher();
    ChainHasher(const ChainHasher&) = delete;
    ChainHasher& operator=(const ChainHasher&) = delete;

    // The chain value of the row after `previous` whose bytes (table name and values) are `row`.
    ChainLink next(const ChainLink& previous, std::string_view row);

  private:
    EVP_MAC* mac_ = nullptr;
    EVP_MAC_CTX* context_ = nullptr;
    std::string message_;  // kept so a row's hash allocates nothing once it has grown
};

// The head of the chain as this connection's writes move it. `zavro_chain('table', v1, …, vn)`
// gives the next row's chain value and moves the head; the store calls it from its inserts. A
// function only direct SQL may call, so no trigger or view in the file can move the chain.
class RowChain {
  public:
    explicit RowChain(const ChainKey& key) : key_(key), hasher_(std::make_unique<ChainHasher>(key)) {}
    bool attach(sqlite3* db);

    const ChainKey& key() const { return key_; }
    void setKey(const ChainKey& key) {
        if (key != key_) {
            key_ = key;
            hasher_ = std::make_unique<ChainHasher>(key);
        }
    }
    const ChainLink& head() const { return head_; }
    void setHead(const ChainLink& head) { head_ = head; }

  private:
    static void next(sqlite3_context* context, int count, sqlite3_value** values);

    ChainKey key_;
    std::unique_ptr<ChainHasher> hasher_;
    ChainLink head_;
    std::string row_;  // the row's bytes, kept for the next row
};

}  // namespace zavro::emu
