#include "runtime/files/CallerPath.h"

#include <algorithm>
#include <cctype>

namespace zavro::emu {

namespace {

constexpr std::size_t kMaxComponentBytes = 255;
constexpr std::size_t kMaxDepth = 32;
constexpr std::string_view kForbidden = "<>:\"|?*";

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool acceptableCharacters(std::string_view component) {
    return std::none_of(component.begin(), component.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || kForbidden.find(c) != std::string_view::npos;
    });
}

std::string lowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Windows drops trailing blanks and dots from each name ("Zavro \" is "Zavro\").
std::string trimmedLikeWindows(std::string_view component) {
    std::size_t end = component.size();
    while (end > 0 && (component[end - 1] == ' ' || component[end - 1] == '.')) {
        --end;
    }
    return std::string(component.substr(0, end));
}

// Windows opens a device for these names in any folder, with any extension ("nul.txt") and in any
// case; its own programs cannot make such a file, so a caller naming one is not naming a file.
bool reservedByWindows(std::string_view component) {
    const std::string stem = lowerAscii(trimmedLikeWindows(component.substr(0, component.find('.'))));
    if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul") {
        return true;
    }
    if (stem.size() < 4 || (stem.substr(0, 3) != "com" && stem.substr(0, 3) != "lpt")) {
        return false;
    }
    // The port's number: 1 to 9, or the superscript ¹ ² ³ that Windows counts as digits too.
    const std::string_view number = std::string_view(stem).substr(3);
    return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

// Splits into names; the drive letter, when present, becomes the first one. nullopt when refused.
std::optional<std::vector<std::string>> components(std::string_view raw) {
    std::vector<std::string> parts;
    if (raw.size() >= 2 && raw[1] == ':' && std::isalpha(static_cast<unsigned char>(raw[0]))) {
        parts.push_back(lowerAscii(std::string(1, raw[0])));
        raw.remove_prefix(2);
    } else if (!raw.empty() && isSeparator(raw[0])) {
        return std::nullopt;  // rooted or UNC: it names a place outside the output folder
    }
    std::size_t start = 0;
    while (start <= raw.size()) {
        std::size_t end = start;
        while (end < raw.size() && !isSeparator(raw[end])) {
            ++end;
        }
        const std::string_view piece = raw.substr(start, end - start);
        start = end + 1;
        if (piece.empty() || piece == ".") {
            continue;
        }
        const std::string name = trimmedLikeWindows(piece);
        if (piece == ".." || name.empty() || name.size() > kMaxComponentBytes ||
            !acceptableCharacters(name) || reservedByWindows(name)) {
            return std::nullopt;
        }
        parts.push_back(name);
    }
    if (parts.size() > kMaxDepth) {
        return std::nullopt;
    }
    return parts;
}

}  // namespace

std::string OutputPath::relative() const {
    const std::string folder = joinRelative(folders);
    return folder.empty() ? name : folder + "/" + name;
}

std::optional<OutputPath> mapCallerFile(std::string_view callerName) {
    if (callerName.empty() || isSeparator(callerName.back()) || callerName.back() == ':') {
        return std::nullopt;
    }
    auto parts = components(callerName);
    if (!parts || parts->empty() || (parts->size() == 1 && callerName.size() >= 2 && callerName[1] == ':')) {
        return std::nullopt;  // nothing, or a drive letter alone
    }
    OutputPath path;
    path.name = parts->back();
    parts->pop_back();
    for (auto& folder : *parts) {
        path.folders.push_back(lowerAscii(folder));
    }
    return path;
}

std::optional<std::vector<std::string>> mapCallerFolder(std::string_view callerName) {
    auto parts = components(callerName);
    if (!parts) {
        return std::nullopt;
    }
    for (auto& folder : *parts) {
        folder = lowerAscii(folder);
    }
    return parts;
}

std::vector<std::string> splitRelative(std::string_view relative) {
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start < relative.size()) {
        const std::size_t slash = relative.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? relative.size() : slash;
        if (end > start) {
            folders.emplace_back(relative.substr(start, end - start));
        }
        start = end + 1;
    }
    return folders;
}

std::string joinRelative(const std::vector<std::string>& folders) {
    std::string joined;
    for (const auto& folder : folders) {
        joined += (joined.empty() ? "" : "/") + folder;
    }
    return joined;
}

}  // namespace zavro::emu
