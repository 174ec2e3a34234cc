// Decodes the printer-status word, highest weight first, into the texts of its row.
#include "status/PrinterStatusDecoder.h"

#include <algorithm>
#include <array>
#include <span>

#include "status/StatusCascade.h"

namespace {

struct FlagStep {
    std::uint16_t threshold;
    QStringView text;
};

// Every flag of the word, highest weight first; two pairs of bits report the same paper states.
constexpr std::array kFlagSteps = std::to_array<FlagStep>({
#define ZAVRO_PRINTER_FLAG(bit, name, text) {bit, text},
#define ZAVRO_PRINTER_STATION(value, name, text)
#include "vocabulary/PrinterWord.def"
});

constexpr std::array kStationRows = std::to_array<FieldRow>({
#define ZAVRO_PRINTER_FLAG(bit, name, text)
#define ZAVRO_PRINTER_STATION(value, name, text) {value, text},
#include "vocabulary/PrinterWord.def"
});
static_assert(inValueOrder(kStationRows), "the station's rows must be listed by value");

// Bit 11 has no step: its weight stays in the value and is met by the station bits below it.
constexpr TwoBitField kStation{kStationField, fieldTexts(kStationRows)};

constexpr bool descending() {
    return std::adjacent_find(kFlagSteps.begin(), kFlagSteps.end(), [](const FlagStep& a, const FlagStep& b) {
               return a.threshold <= b.threshold;
           }) == kFlagSteps.end();
}
static_assert(descending(), "the cascade walks the flags from the highest weight down");

// The flags above the station field are taken before it, the rest after it.
constexpr auto kUpperSteps =
    static_cast<std::size_t>(std::count_if(kFlagSteps.begin(), kFlagSteps.end(), [](const FlagStep& step) {
        return step.threshold > kStationField.highBit;
    }));

void appendTakenSteps(QString& row, unsigned& rest, std::span<const FlagStep> steps) {
    for (const FlagStep& step : steps) {
        if (takeThreshold(rest, step.threshold)) {
            row += step.text;
        }
    }
}

}  // namespace

QString decodePrinterStatus(std::uint16_t word) {
    const std::span<const FlagStep> steps(kFlagSteps);
    unsigned rest = word;
    QString row;
    appendTakenSteps(row, rest, steps.first(kUpperSteps));
    row += fieldText(rest, kStation);
    appendTakenSteps(row, rest, steps.subspan(kUpperSteps));
    return row;
}
