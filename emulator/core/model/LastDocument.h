// The document that took the last COO, as the "last document" query reports it.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace zavro::emu {

struct LastDocument {
    std::string kind;  // two letters, see documentKind()
    std::int64_t coo = 0;
    std::time_t at = 0;

    bool operator==(const LastDocument&) const = default;
};

}  // namespace zavro::emu
