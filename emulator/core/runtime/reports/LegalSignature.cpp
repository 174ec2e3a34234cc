/*
 * Makes and checks the record that signs the legal file. Signing hashes the text into a fixed
 * block, has the private key applied to it and writes the result as hex; checking goes back from
 * hex to the block with the public key and compares it with one built afresh. Both ways share
 * digestBlock, so a change to the block's layout affects files already signed.
 */
#include "runtime/reports/LegalSignature.h"

#include <openssl/evp.h>

#include <cctype>

#include "runtime/reports/SigningKey.h"

namespace zavro::emu::legal {

namespace {

// 128 signature bytes make the 256 hex digits counted in kEadLength.
constexpr std::size_t kBlockSize = 128;
constexpr std::size_t kDigestSize = 16;
constexpr const char* kHexDigits = "0123456789ABCDEF";

std::string hex(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        // A plain char may be negative, which would give an index outside the digits.
        const auto byte = static_cast<unsigned char>(c);
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 0x0F];
    }
    return out;
}

// Upper-case hex digits as bytes; nothing for anything else.
std::optional<std::string> bytesOf(std::string_view digits) {
    if (digits.size() % 2 != 0) {
        return std::nullopt;
    }
    const auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string out;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        // "1F" is 1 * 16 + 15 = 31. Lower-case digits count as -1 and the whole text is refused.
        const int high = value(digits[at]);
        const int low = value(digits[at + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

}  // namespace

std::string digestBlock(std::string_view body) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(body.data(), body.size(), digest, &size, EVP_md5(), nullptr);
    std::string block(kBlockSize, '\0');
    // The leading 0x10 also keeps the block, read as a number, below any 1024-bit modulus, as raw
    // RSA requires.
    block[0] = static_cast<char>(kDigestSize);
    for (std::size_t i = 0; i < kDigestSize && i < size; ++i) {
        block[1 + i] = static_cast<char>(digest[i]);
    }
    return block;
}

std::optional<std::string> eadRecord(const std::filesystem::path& folder, std::string_view body,
                                     std::string& error) {
    const auto signature = signBlock(folder, digestBlock(body), error);
    if (!signature) {
        return std::nullopt;
    }
    return "EAD" + hex(*signature) + "\r\n";
}

bool eadSigns(std::string_view publicPem, std::string_view ead, std::string_view body) {
    // 259 characters: the caller removes the CR LF first, and `body` must end just before "EAD".
    if (ead.size() != kEadLength - 2 || !ead.starts_with("EAD")) {
        return false;
    }
    const auto signature = bytesOf(ead.substr(3));
    if (!signature) {
        return false;
    }
    const auto block = recoverBlock(publicPem, *signature);
    const std::string expected = digestBlock(body);
    // Compares the length byte and the digest, 17 bytes, once the block is known to exist and to
    // have its full size.
    return block && block->size() == kBlockSize &&
           block->compare(0, 1 + kDigestSize, expected, 0, 1 + kDigestSize) == 0;
}

}  // namespace zavro::emu::legal
