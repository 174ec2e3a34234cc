/*
 * Converts cheque field positions to comma-separated text and back; an empty list and an empty
 * text correspond.
 */
#include "model/ChequeLayout.h"

#include <cstdlib>

namespace zavro::emu {

std::string positionsText(const std::vector<int>& positions) {
    std::string text;
    for (const int position : positions) {
        text += (text.empty() ? "" : ",") + std::to_string(position);
    }
    return text;
}

std::vector<int> positionsFromText(const std::string& text) {
    std::vector<int> positions;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        // atoi gives 0 for a piece without a number, so "10,,30" reads as 10, 0, 30, while a
        // trailing comma adds nothing.
        positions.push_back(std::atoi(text.substr(start, end - start).c_str()));
        start = end + 1;
    }
    return positions;
}

}  // namespace zavro::emu
