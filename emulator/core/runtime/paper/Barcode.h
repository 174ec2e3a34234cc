// Bar codes the printer can print: the symbologies, what data each takes, and how it looks on the tape.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/CallResult.h"

namespace zavro::emu {

struct BarcodeRequest {
    int symbology = 2;
    int heightDots = 100;
    int moduleWidth = 2;
    int textPosition = 2;  // 0 none, 1 above, 2 below, 3 above and below, 4 below, centred
    int font = 0;
    std::string data;
};

// Whether the data suits the symbology: 0212 for data the symbology cannot carry.
CallResult checkBarcode(const BarcodeRequest& request);

// The tape lines: "[EAN-13]", bar lines drawn from the data's bits, the human-readable text.
std::vector<std::string> renderBarcode(const BarcodeRequest& request);

}  // namespace zavro::emu
