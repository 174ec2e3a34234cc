/*
 * Draws the customer display as text, a frame around its rows and then a line with the cursor and
 * brightness, or "desligado" alone when it is off.
 */
#include "DisplayPicture.h"

namespace zavro::emu::tool {

std::string drawDisplay(const CustomerDisplay& display) {
    const std::string rule = "+" + std::string(kDisplayColumns, '-') + "+\n";
    std::string picture = rule;
    for (int row = 0; row < kDisplayRows; ++row) {
        // The text is not padded here, so the right border depends on its width.
        picture += "|" + display.text(row) + "|\n";
    }
    picture += rule;
    picture += display.on() ? "cursor na linha " + std::to_string(display.row()) + ", coluna " +
                                  std::to_string(display.column()) + "; brilho " +
                                  std::to_string(display.brightness()) + "\n"
                            : "desligado\n";
    return picture;
}

}  // namespace zavro::emu::tool
