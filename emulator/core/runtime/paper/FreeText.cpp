/*
 * Cuts caller text at its line breaks and turns a single line into what the tape shows. For one
 * line, the style markers come off the front first, then the rest is wrapped, and each wrapped
 * piece gets its own bold marks and its own underline. Wrapping and underlining both count the
 * cells that splitCells returns, not bytes, so the rule lines up with the text above it.
 */
#include "runtime/paper/FreeText.h"

#include "model/TextCells.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu {

namespace {

constexpr std::string_view kBold = "<AN>";
constexpr std::string_view kUnderline = "<AS>";
constexpr std::string_view kBoldMark = "**";

std::vector<std::string> wrap(std::string_view text, std::size_t columns) {
    const std::vector<std::string> cells = splitCells(text);
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < cells.size(); start += columns) {
        const std::size_t end = std::min(cells.size(), start + columns);
        pieces.push_back(joinCells({cells.begin() + static_cast<std::ptrdiff_t>(start),
                                    cells.begin() + static_cast<std::ptrdiff_t>(end)}));
    }
    // An empty line still yields one piece, so it takes up a line on the paper.
    if (pieces.empty()) {
        pieces.emplace_back();
    }
    return pieces;
}

std::string underlineFor(std::string_view piece) {
    std::string rule;
    bool leading = true;
    for (const auto& cell : splitCells(piece)) {
        // Only blanks before the first other character stay blank; later ones are ruled, so "  a
        // b" gives "  ---".
        leading = leading && cell == " ";
        rule += leading ? ' ' : '-';
    }
    return rule;
}

}  // namespace

std::vector<std::string> splitTextLines(std::string_view text) {
    // Starting with one line means empty text gives one empty line, and "a\n" gives "a" and an
    // empty line.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // The '\n' of a "\r\n" pair is skipped here, or the pair would count as two breaks.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

std::vector<std::string> renderFreeLine(std::string_view line) {
    bool bold = false;
    bool underline = false;
    while (true) {
        if (line.substr(0, kBold.size()) == kBold) {
            bold = true;
            line.remove_prefix(kBold.size());
        } else if (line.substr(0, kUnderline.size()) == kUnderline) {
            underline = true;
            line.remove_prefix(kUnderline.size());
        } else {
            break;
        }
    }
    // The marks take two columns on each side, leaving 48 - 4 = 44 for the text: 50 bold
    // characters wrap into 44 and 6.
    const std::size_t columns = bold ? kTapeColumns - 2 * kBoldMark.size() : kTapeColumns;
    std::vector<std::string> printed;
    for (const auto& piece : wrap(line, columns)) {
        printed.push_back(bold ? std::string(kBoldMark) + piece + std::string(kBoldMark) : piece);
        if (underline) {
            // Two blanks stand in for the opening bold mark, so the rule starts under the text.
            printed.push_back((bold ? std::string(kBoldMark.size(), ' ') : std::string()) +
                              underlineFor(piece));
        }
    }
    return printed;
}

}  // namespace zavro::emu
