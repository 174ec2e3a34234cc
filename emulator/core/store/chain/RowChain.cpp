/*
 * Encodes rows as bytes and links them with HMAC-SHA256: each value covers the one before it, the
 * row's place and the row's columns. Once attach has run, SQL can call zavro_chain with a row's
 * columns; RowChain::next encodes them, has ChainHasher work out the new link, keeps it as the
 * head and returns it as a blob that chainFromBlob can read back.
 */
#include "store/chain/RowChain.h"

#include <openssl/core_names.h>
#include <openssl/params.h>

#include <cstring>

namespace zavro::emu {

namespace {

// Highest byte first whatever the machine's own order: 258 becomes six zero bytes, then 1 and 2.
void appendInteger(std::string& bytes, std::uint64_t value) {
    char big[8];
    for (int i = 7; i >= 0; --i, value >>= 8) {
        big[i] = static_cast<char>(value & 0xFF);
    }
    bytes.append(big, sizeof big);
}

// A tag and an 8-byte big-endian integer, appended at once.
void appendTagged(std::string& bytes, char tag, std::uint64_t value) {
    char tagged[9];
    tagged[0] = tag;
    for (int i = 8; i >= 1; --i, value >>= 8) {
        tagged[i] = static_cast<char>(value & 0xFF);
    }
    bytes.append(tagged, sizeof tagged);
}

// The length goes before the bytes so that neighbouring values cannot run together: 'ab', 'c' and
// 'a', 'bc' hash differently. The size test also keeps the null pointer of an empty blob out of
// append.
void appendSized(std::string& bytes, char tag, const void* data, int size) {
    appendTagged(bytes, tag, static_cast<std::uint64_t>(size));
    if (size > 0) {
        bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    }
}

}  // namespace

std::string chainBlob(const ChainLink& link) {
    std::string blob;
    appendInteger(blob, static_cast<std::uint64_t>(link.seq));
    blob.append(reinterpret_cast<const char*>(link.mac.data()), link.mac.size());
    return blob;
}

// Refuses a NULL column or a blob of another size before touching `link`.
bool chainFromBlob(const void* blob, int size, ChainLink& link) {
    if (blob == nullptr || size != kChainBlobSize) {
        return false;
    }
    const auto* bytes = static_cast<const unsigned char*>(blob);
    std::uint64_t seq = 0;
    for (int i = 0; i < 8; ++i) {
        seq = (seq << 8) | bytes[i];
    }
    link.seq = static_cast<std::int64_t>(seq);
    std::memcpy(link.mac.data(), bytes + 8, link.mac.size());
    return true;
}

std::string hexOf(const ChainMac& mac) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : mac) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0xF]);
    }
    return hex;
}

// The tag puts the storage class in the hash: integer 1, real 1.0 and text '1' give different
// bytes, so a row must be checked with the classes it was hashed with.
void appendChainValue(std::string& bytes, sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            appendTagged(bytes, 'i', static_cast<std::uint64_t>(sqlite3_value_int64(value)));
            break;
        case SQLITE_FLOAT: {
            const double real = sqlite3_value_double(value);
            std::uint64_t bits = 0;
            std::memcpy(&bits, &real, sizeof bits);
            appendTagged(bytes, 'f', bits);
            break;
        }
        case SQLITE_TEXT: {
            // Fetched before its length, in a statement of its own: this call may convert the text
            // to UTF-8, which changes the length, and C++ does not fix the order of a call's
            // arguments.
            const unsigned char* text = sqlite3_value_text(value);
            appendSized(bytes, 't', text, sqlite3_value_bytes(value));
            break;
        }
        case SQLITE_BLOB: {
            const void* blob = sqlite3_value_blob(value);
            appendSized(bytes, 'b', blob, sqlite3_value_bytes(value));
            break;
        }
        default:
            bytes.push_back('n');
            break;
    }
}

void appendChainText(std::string& bytes, std::string_view text) {
    appendSized(bytes, 't', text.data(), static_cast<int>(text.size()));
}

ChainHasher::ChainHasher(const ChainKey& key)
    : mac_(EVP_MAC_fetch(nullptr, "HMAC", nullptr)),
      context_(mac_ != nullptr ? EVP_MAC_CTX_new(mac_) : nullptr) {
    char digest[] = "SHA256";
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                     OSSL_PARAM_construct_end()};
    if (context_ != nullptr) {
        EVP_MAC_init(context_, key.data(), key.size(), parameters);
    }
}

ChainHasher::~ChainHasher() {
    EVP_MAC_CTX_free(context_);
    EVP_MAC_free(mac_);
}

// Each row's hash starts again from the key set once (a null key keeps it). The previous value,
// the place and the row go in one update: each update has a fixed cost in the library's layers.
ChainLink ChainHasher::next(const ChainLink& previous, std::string_view row) {
    // After place 41, the message is that row's 32-byte value, then 42 in eight bytes, then the
    // new row's bytes.
    ChainLink next{previous.seq + 1, {}};
    message_.assign(reinterpret_cast<const char*>(previous.mac.data()), previous.mac.size());
    appendInteger(message_, static_cast<std::uint64_t>(next.seq));
    message_.append(row);
    std::size_t size = 0;
    const bool made = context_ != nullptr && EVP_MAC_init(context_, nullptr, 0, nullptr) == 1 &&
                      EVP_MAC_update(context_, reinterpret_cast<const unsigned char*>(message_.data()),
                                     message_.size()) == 1 &&
                      EVP_MAC_final(context_, next.mac.data(), &size, next.mac.size()) == 1;
    if (!made) {
        next.mac.fill(0);  // no row then matches: the store is refused rather than trusted
    }
    return next;
}

// SQLite keeps `this` as a bare pointer, so the object must outlive the function's use on this
// connection. -1 allows any number of columns, and DIRECTONLY keeps the function out of triggers
// and views. It is not marked deterministic, since each call moves the head.
bool RowChain::attach(sqlite3* db) {
    return sqlite3_create_function(db, "zavro_chain", -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, this,
                                   &RowChain::next, nullptr, nullptr) == SQLITE_OK;
}

void RowChain::next(sqlite3_context* context, int count, sqlite3_value** values) {
    auto* chain = static_cast<RowChain*>(sqlite3_user_data(context));
    std::string& row = chain->row_;
    row.clear();
    for (int i = 0; i < count; ++i) {
        appendChainValue(row, values[i]);
    }
    // The head moves when the value is worked out, not when the row is stored, so calls must come
    // in the order the rows are issued.
    chain->head_ = chain->hasher_->next(chain->head_, row);
    unsigned char blob[kChainBlobSize];
    std::uint64_t seq = static_cast<std::uint64_t>(chain->head_.seq);
    for (int i = 7; i >= 0; --i, seq >>= 8) {
        blob[i] = static_cast<unsigned char>(seq & 0xFF);
    }
    std::memcpy(blob + 8, chain->head_.mac.data(), chain->head_.mac.size());
    // TRANSIENT makes SQLite copy the blob, which lives only in this call's frame.
    sqlite3_result_blob(context, blob, kChainBlobSize, SQLITE_TRANSIENT);
}

}  // namespace zavro::emu
