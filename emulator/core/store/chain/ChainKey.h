// The printer's own secret for the chain of its memory: 32 random bytes made at its first start (the
// factory) and kept beside the store, outside the SQLite file, readable by its owner only.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace zavro::emu {

using ChainKey = std::array<unsigned char, 32>;

inline constexpr const char* kChainKeyFileName = "chain.key";

// The key in `folder`, or nullopt with `error` saying why (missing, unreadable, readable by others).
std::optional<ChainKey> readChainKey(const std::filesystem::path& folder, std::string& error);
enum class KeyMade { IfMissing, InPlaceOfAny };
// A new key: in place of any earlier one (a new printer, a factory reset), or only where none is,
// the one found otherwise.
std::optional<ChainKey> makeChainKey(const std::filesystem::path& folder, KeyMade made, std::string& error);

}  // namespace zavro::emu
