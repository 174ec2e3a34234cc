/*
 * Uses the status value itself as the array index, which a compile-time check of the table
 * permits.
 */
#include "status/ParameterStatusTable.h"

#include <array>

namespace {

struct Entry {
    std::int32_t value;
    const char16_t* text;
};

constexpr std::array kTexts = std::to_array<Entry>({
#define ZAVRO_PARAMETER_STATUS(value, name, text) {value, text},
#include "vocabulary/ParameterStatuses.def"
});

// Entry i must hold value i: a list of 0, 1, 3 fails at i = 2.
constexpr bool indexedByValue() {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        if (kTexts[i].value != static_cast<std::int32_t>(i)) {
            return false;
        }
    }
    return true;
}

// The lookup indexes the table by the value itself.
static_assert(indexedByValue(), "parameter statuses must run from 0 without a gap");

}  // namespace

QString parameterStatusText(std::int32_t value) {
    // StrToInt accepts a sign, so "-1" arrives as -1; without the lower bound the cast would make
    // it a huge index.
    if (value < 0 || value >= static_cast<std::int32_t>(kTexts.size())) {
        return QStringLiteral("Erro não mapeado.");
    }
    return QString::fromUtf16(kTexts[static_cast<std::size_t>(value)].text);
}
