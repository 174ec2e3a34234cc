/*
 * Cuts UTF-8 text into one string per code point and joins such strings again without losing a
 * byte.
 */
#include "model/TextCells.h"

namespace zavro::emu {

std::vector<std::string> splitCells(std::string_view text) {
    std::vector<std::string> cells;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx: in C3 A9, C3 starts a cell and A9 joins it.
        // One with no cell before it starts its own.
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (continuation && !cells.empty()) {
            cells.back() += c;
        } else {
            cells.emplace_back(1, c);
        }
    }
    return cells;
}

std::string joinCells(const std::vector<std::string>& cells) {
    std::string text;
    for (const auto& cell : cells) {
        text += cell;
    }
    return text;
}

}  // namespace zavro::emu
