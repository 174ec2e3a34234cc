// The whole memory checked, read only: the file's pages, the layout and its guards, the registers
// against the documents and the Zs, every row of the chain from the first, the seals, and the head
// file beside the store. What `zavro-emu verify` runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zavro::emu {

struct StoreVerification {
    std::string fault;      // empty when the memory holds together, else the first thing that fails
    std::int64_t rows = 0;  // rows of the chain checked (seals included)
    std::int64_t head = 0;  // the newest place in the chain
};

// `storeFile` is the store; its key and head file lie beside it.
StoreVerification verifyStore(const std::filesystem::path& storeFile);

}  // namespace zavro::emu
