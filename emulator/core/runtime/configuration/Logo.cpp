/*
 * Checks an uploaded logo's text, its declared length and its quality, in that order, and reports
 * the first field that fails.
 */
#include "runtime/configuration/Logo.h"

#include <algorithm>
#include <cctype>

namespace zavro::emu {

CallResult checkLogo(const std::string& hex, int declaredLength, const std::string& quality) {
    // The cast keeps a negative char from reaching isxdigit, where it would be undefined. An empty
    // text passes this test and is refused by the next one.
    const bool digits = std::all_of(hex.begin(), hex.end(),
                                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!digits) {
        return CallResult::badField(1, ExecutionCode::InvalidHexField);
    }
    if (hex.empty() || hex.size() % 2 != 0 || hex.size() > kMaxLogoDigits) {
        return CallResult::badField(1, ExecutionCode::InvalidLogo);
    }
    // The length counts digits, not bytes: "FF00" needs 4. Negative values are ruled out before
    // the cast, which would turn them into huge sizes.
    if (declaredLength < 0 || static_cast<std::size_t>(declaredLength) != hex.size()) {
        return CallResult::badField(2, ExecutionCode::InvalidLogo);
    }
    if (quality != "1" && quality != "2") {
        return CallResult::badField(3, ExecutionCode::LogoQualityUnsupported);
    }
    return CallResult::success();
}

}  // namespace zavro::emu
