// Decodes the fiscal-status word, highest weight first, into the texts of its row.
#include "status/FiscalStatusDecoder.h"

#include <array>

#include "status/StatusCascade.h"

namespace {

// A step that always shows one of two texts.
struct EitherStep {
    std::uint16_t threshold;
    QStringView whenReached;
    QStringView otherwise;
};

struct DocumentText {
    unsigned value;
    QStringView text;
};

constexpr std::array kModeRows = std::to_array<FieldRow>({
#define ZAVRO_FISCAL_MODE(value, name, text) {value, text},
#define ZAVRO_FISCAL_SWITCH(bit, name, whenSet, whenClear)
#define ZAVRO_FISCAL_MEMORY(value, name, text)
#include "vocabulary/FiscalWord.def"
});

constexpr std::array kMemoryRows = std::to_array<FieldRow>({
#define ZAVRO_FISCAL_MODE(value, name, text)
#define ZAVRO_FISCAL_SWITCH(bit, name, whenSet, whenClear)
#define ZAVRO_FISCAL_MEMORY(value, name, text) {value, text},
#include "vocabulary/FiscalWord.def"
});
static_assert(inValueOrder(kModeRows) && inValueOrder(kMemoryRows), "a field's rows must be listed by value");

// kTechnicalIntervention and kSalesPeriodOpen.
#define ZAVRO_FISCAL_MODE(value, name, text)
#define ZAVRO_FISCAL_SWITCH(bit, name, whenSet, whenClear) \
    constexpr EitherStep k##name{bit, whenSet, whenClear};
#define ZAVRO_FISCAL_MEMORY(value, name, text)
#include "vocabulary/FiscalWord.def"

constexpr TwoBitField kMode{kFiscalModeField, fieldTexts(kModeRows)};
constexpr TwoBitField kMemory{kFiscalMemoryField, fieldTexts(kMemoryRows)};

// Whatever remains after the steps above is the document, compared as a whole.
constexpr std::array kDocumentTexts = std::to_array<DocumentText>({
#define ZAVRO_OPEN_DOCUMENT(value, name, text, caption, words) {value, text},
#include "vocabulary/OpenDocuments.def"
});

QStringView eitherText(unsigned& rest, const EitherStep& step) {
    return takeThreshold(rest, step.threshold) ? step.whenReached : step.otherwise;
}

QStringView documentText(unsigned rest) {
    for (const DocumentText& document : kDocumentTexts) {
        if (document.value == rest) {
            return document.text;
        }
    }
    return {};
}

}  // namespace

// Bit 13 has no step and meets the operation step; bits 9 and 8 meet the sales-period step, and
// what stays goes to the document field.
QString decodeFiscalStatus(std::uint16_t word) {
    unsigned rest = word;
    QString row;
    row += fieldText(rest, kMode);
    row += eitherText(rest, kTechnicalIntervention);
    row += fieldText(rest, kMemory);
    row += eitherText(rest, kSalesPeriodOpen);
    row += documentText(rest);
    return row;
}
