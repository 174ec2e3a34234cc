// The newest place in the chain, its value and the COO, kept outside the SQLite file so that an
// older copy of the store (or of its write-ahead log) put back is seen: the file only grows. It is
// written after each commit that moved the chain, without a flush of its own, so after a crash it
// may lag the store, never lead it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "store/chain/RowChain.h"

namespace zavro::emu {

inline constexpr const char* kChainHeadFileName = "chain.head";

struct ChainHead {
    ChainLink link;
    std::int64_t coo = 0;
    // The newest seal the writer knew, checked by it: an open checks the seals from it on. None (0)
    // in a file written before the seals were named, or before the first Z.
    std::int64_t sealId = 0;
    ChainLink seal;
};

// nullopt when the file is missing; `error` is set when it exists but cannot be read.
std::optional<ChainHead> readChainHead(const std::filesystem::path& folder, std::string& error);

class ChainHeadFile {
  public:
    explicit ChainHeadFile(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~ChainHeadFile();
    ChainHeadFile(const ChainHeadFile&) = delete;
    ChainHeadFile& operator=(const ChainHeadFile&) = delete;

    // Rewrites the file in place (one write of a fixed size); false when it cannot.
    bool write(const ChainHead& head);

  private:
    std::filesystem::path folder_;
    int fd_ = -1;
};

}  // namespace zavro::emu
