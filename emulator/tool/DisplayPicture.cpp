#include "DisplayPicture.h"

namespace zavro::emu::tool {

std::string drawDisplay(const CustomerDisplay& display) {
    const std::string rule = "+" + std::string(kDisplayColumns, '-') + "+\n";
    std::string picture = rule;
    for (int row = 0; row < kDisplayRows; ++row) {
        picture += "|" + display.text(row) + "|\n";
    }
    picture += rule;
    picture += display.on() ? "cursor row " + std::to_string(display.row()) + " column " +
                                  std::to_string(display.column()) + ", brightness " +
                                  std::to_string(display.brightness()) + "\n"
                            : "switched off\n";
    return picture;
}

}  // namespace zavro::emu::tool
