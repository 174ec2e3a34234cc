#include "runtime/paper/CodePage.h"

#include <algorithm>

#include "CodePageTable.h"

namespace zavro::emu {

namespace {

constexpr char32_t kSoftHyphen = 0xAD;

}  // namespace

bool printsOnTheRoll(char32_t c) {
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) {
        return c != kSoftHyphen;
    }
    // The letters and signs at 0x80-0x9F; the C1 controls that stand for its unassigned bytes do not
    // print.
    const auto& high = kWindows1252HighBlock;
    return c >= 0xA0 && std::find(high.begin(), high.end(), c) != high.end();
}

}  // namespace zavro::emu
