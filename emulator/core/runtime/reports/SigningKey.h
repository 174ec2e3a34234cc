// The printer's own RSA key pair, made at its first start, with which it signs every legal file
// (the EAD record). The private key stays in the printer's folder, readable by its owner only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zavro::emu {

inline constexpr const char* kSigningKeyFileName = "signing-key.pem";
inline constexpr int kSigningKeyBits = 1024;  // the size the fiscal rules fix

// Makes the key pair when the folder holds none yet (a printer's first start, or a store made
// before keys existed); false with `error` set when it cannot.
bool ensureSigningKey(const std::filesystem::path& folder, std::string& error);

// The same at the opening of a store: a printer's first start, or a store made before keys existed.
// A key that cannot be made does not stop the printer; its legal files then cannot be signed and
// the calls that write them fail.
void makeSigningKey(const std::filesystem::path& folder);

// The public key as PEM ("-----BEGIN PUBLIC KEY-----"), nothing with `error` set.
std::optional<std::string> publicKeyPem(const std::filesystem::path& folder, std::string& error);

// The raw RSA signature of a 128-byte block with the printer's private key, as the legal file's
// EAD holds it; nothing with `error` set.
std::optional<std::string> signBlock(const std::filesystem::path& folder, std::string_view block,
                                     std::string& error);

// The block a signature gives back under a public key (PEM), RSA with no padding; nothing when the
// key cannot be read or the signature is not one of its size.
std::optional<std::string> recoverBlock(std::string_view publicPem, std::string_view signature);

}  // namespace zavro::emu
