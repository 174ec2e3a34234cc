/*
 * Finds a text by linear search, so the listed values may have gaps and stand in any order. If a
 * value were listed twice, the first entry would win.
 */
#include "status/CommunicationStatusTable.h"

#include <algorithm>
#include <array>

namespace {

struct Entry {
    std::int32_t value;
    const char16_t* text;
};

constexpr std::array kTexts = std::to_array<Entry>({
#define ZAVRO_COMMUNICATION_STATUS(value, name, text) {value, text},
#include "vocabulary/CommunicationStatuses.def"
});

}  // namespace

QString communicationStatusText(std::int32_t value) {
    const auto* entry =
        std::find_if(kTexts.begin(), kTexts.end(), [value](const Entry& e) { return e.value == value; });
    // The end iterator means nothing matched and must not be dereferenced.
    return entry != kTexts.end() ? QString::fromUtf16(entry->text)
                                 : QStringLiteral("Erro interno da biblioteca.");
}
