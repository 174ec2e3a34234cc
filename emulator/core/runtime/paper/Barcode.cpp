/*
 * Checks a bar code request against a table of symbologies and draws it as text lines for the
 * tape. Both steps pick the table row by the request's symbology number, but only checkBarcode
 * tests the range, so it has to succeed before renderBarcode runs. The bars come from the
 * characters' bits alone; the symbology decides the name line and which data is accepted, not the
 * pattern.
 */
#include "runtime/paper/Barcode.h"

#include <algorithm>
#include <array>

#include "runtime/paper/TapeLayout.h"

namespace zavro::emu {

namespace {

enum class Charset { Digits, Code39, Codabar, Ascii };

struct Symbology {
    const char* name;
    Charset charset;
    std::size_t minLength;
    std::size_t maxLength;
    bool evenLength;
};

// Indexed by the symbology number the commands pass.
constexpr std::array kSymbologies{
    Symbology{"UPC-A", Charset::Digits, 11, 12, false},   Symbology{"UPC-E", Charset::Digits, 6, 8, false},
    Symbology{"EAN-13", Charset::Digits, 12, 13, false},  Symbology{"EAN-8", Charset::Digits, 7, 8, false},
    Symbology{"CODE39", Charset::Code39, 1, 40, false},   Symbology{"ITF", Charset::Digits, 2, 40, true},
    Symbology{"CODABAR", Charset::Codabar, 1, 40, false}, Symbology{"CODE93", Charset::Ascii, 1, 40, false},
    Symbology{"CODE128", Charset::Ascii, 1, 40, false},
};

constexpr int kDotsPerBarLine = 50;
constexpr int kMaxBarLines = 5;

bool fits(Charset charset, char c) {
    const bool digit = c >= '0' && c <= '9';
    switch (charset) {
        case Charset::Digits:
            return digit;
        case Charset::Code39:
            return digit || (c >= 'A' && c <= 'Z') ||
                   std::string_view(" -.$/+%").find(c) != std::string_view::npos;
        case Charset::Codabar:
            return digit || std::string_view("-$:/.+ABCD").find(c) != std::string_view::npos;
        case Charset::Ascii:
            // Bytes from 0x80 up fail either way: they are negative where char is signed and above
            // the limit where it is not.
            return c >= 0x20 && c < 0x7F;
    }
    return false;
}

// Two tape columns per data character: its code's low bits as bars, widened by the module width.
std::string barLine(const BarcodeRequest& request) {
    std::string bars = "||";
    const std::size_t module = static_cast<std::size_t>(std::max(1, request.moduleWidth / 2));
    for (const char c : request.data) {
        // Takes the low four bits, highest first: '5' is 0x35, so 0101 gives blank, bar, blank,
        // bar. A module width of 2 or 3 draws each bit one column wide, 4 draws it two wide.
        for (int bit = 3; bit >= 0; --bit) {
            bars.append(module, ((static_cast<unsigned char>(c) >> bit) & 1) != 0 ? '|' : ' ');
        }
    }
    bars += "||";
    return fitColumns(bars);
}

}  // namespace

CallResult checkBarcode(const BarcodeRequest& request) {
    if (request.symbology < 0 || static_cast<std::size_t>(request.symbology) >= kSymbologies.size()) {
        return CallResult::badField(1, ExecutionCode::InvalidBarcodeSetting);
    }
    const Symbology& symbology = kSymbologies[static_cast<std::size_t>(request.symbology)];
    const std::string& data = request.data;
    const bool allFit =
        std::all_of(data.begin(), data.end(), [&](char c) { return fits(symbology.charset, c); });
    // Empty data passes all_of, so it is the minimum length, at least 1 in every row, that refuses
    // it.
    if (!allFit || data.size() < symbology.minLength || data.size() > symbology.maxLength ||
        (symbology.evenLength && data.size() % 2 != 0)) {
        return CallResult::badField(6, ExecutionCode::BarcodeNotAllowed);
    }
    return CallResult::success();
}

std::vector<std::string> renderBarcode(const BarcodeRequest& request) {
    const Symbology& symbology = kSymbologies[static_cast<std::size_t>(request.symbology)];
    // Position 3 sets both flags and prints the text twice; any value above 4 prints it below, not
    // centred.
    const bool above = request.textPosition == 1 || request.textPosition == 3;
    const bool below = request.textPosition >= 2;
    const std::string text = request.textPosition == 4 ? centred(request.data) : request.data;
    std::vector<std::string> lines{std::string("[") + symbology.name + "]"};
    if (above) {
        lines.push_back(text);
    }
    // 100 dots give 2 bar lines; 30 dots divide to 0 and are raised to 1, and 400 dots give 8 and
    // are held at 5.
    const int barLines = std::clamp(request.heightDots / kDotsPerBarLine, 1, kMaxBarLines);
    lines.insert(lines.end(), static_cast<std::size_t>(barLines), barLine(request));
    if (below) {
        lines.push_back(text);
    }
    return lines;
}

}  // namespace zavro::emu
