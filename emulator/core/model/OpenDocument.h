// The document the printer has open; the values are the document field of the fiscal word.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zavro::emu {

// One named constant per row of the table the program decodes.
enum class OpenDocument : std::uint8_t {
#define ZAVRO_OPEN_DOCUMENT(value, name, text, caption, words) name = value,
#include "OpenDocuments.def"
};

// What people call a document: the panel's caption and the control tool's words.
struct OpenDocumentNames {
    OpenDocument document;
    std::u16string_view caption;
    std::string_view words;
};

inline constexpr std::array kOpenDocumentNames = std::to_array<OpenDocumentNames>({
#define ZAVRO_OPEN_DOCUMENT(value, name, text, caption, words) {OpenDocument::name, caption, words},
#include "OpenDocuments.def"
});

// The row of the document with this number, nullptr when no document has it.
constexpr const OpenDocumentNames* findOpenDocument(std::int64_t value) {
    for (const OpenDocumentNames& row : kOpenDocumentNames) {
        if (static_cast<std::int64_t>(row.document) == value) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace zavro::emu
