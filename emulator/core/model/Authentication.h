// Authentications stamped on the document issued last; a printer allows only a few per document.
#pragma once

#include <cstdint>
#include <string>

namespace zavro::emu {

inline constexpr int kMaxAuthentications = 3;

struct Authentication {
    std::int64_t documentCoo = 0;  // the document the count below belongs to
    int printed = 0;               // prints and reprints together
    std::string lastText;

    bool operator==(const Authentication&) const = default;
};

}  // namespace zavro::emu
