// The EAD record, the legal file's signature: the MD5 of every byte before it, in a block of 128
// bytes (its length 0x10, the digest, zeros), raised with the printer's private RSA key, raw.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zavro::emu::legal {

inline constexpr std::size_t kEadLength = 3 + 256 + 2;  // "EAD", the hex digits, CR LF

// The 128-byte block the signature is made of, for the bytes before the EAD.
std::string digestBlock(std::string_view body);

// The EAD record for `body`; nothing with `error` set when the key cannot be used.
std::optional<std::string> eadRecord(const std::filesystem::path& folder, std::string_view body,
                                     std::string& error);

// Whether `ead` (the record without its CR LF) signs `body` under the public key (PEM).
bool eadSigns(std::string_view publicPem, std::string_view ead, std::string_view body);

}  // namespace zavro::emu::legal
