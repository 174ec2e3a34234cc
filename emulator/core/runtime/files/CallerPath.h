// File and folder names from callers (Windows-style, any case) mapped to a place inside the output folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavro::emu {

struct OutputPath {
    std::vector<std::string> folders;  // lower-case, below the output folder
    std::string name;                  // the file's own name, as the caller wrote it

    // "c/temp/MF.bin", relative to the output folder.
    std::string relative() const;
};

// "C:\TEMP\MF.bin" -> folders {"c", "temp"}, name "MF.bin". nullopt for anything that could leave
// the output folder or that Windows would not accept: "..", a leading separator, a UNC name,
// a character of <>:"|?* or a control character, a name ending in a separator, a name Windows keeps for
// a device (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, with any extension, in any case) on any step.
std::optional<OutputPath> mapCallerFile(std::string_view callerName);

// The same for a folder ("c:\" -> {"c"}); an empty result is the output folder itself.
std::optional<std::vector<std::string>> mapCallerFolder(std::string_view callerName);

// "c/temp" back into its folders; the stored form of a mapped folder.
std::vector<std::string> splitRelative(std::string_view relative);
std::string joinRelative(const std::vector<std::string>& folders);

}  // namespace zavro::emu
