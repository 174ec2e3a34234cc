// Decodes the printer-status word, highest weight first, into the texts of its row.
#include "PrinterStatusDecoder.h"

#include <array>
#include <span>

#include "StatusCascade.h"

namespace {

struct FlagStep {
    std::uint16_t threshold;
    QStringView text;
};

// The steps above the station field.
constexpr std::array kUpperSteps = {
    FlagStep{0x8000, u"Impressora(Offline) - "},
    FlagStep{0x4000, u"Erro de impressão - "},
    FlagStep{0x2000, u"Tampa superior aberta - "},
    FlagStep{0x1000, u"Estado da gaveta = 1 - "},
};

// Bit 11 has no step: its weight stays in the value and is met by the station bits below it.
constexpr TwoBitField kStationField{0x0400,
                                    0x0200,
                                    {
                                        u"Impressora Online - ",
                                        u"Estação cheque - ",
                                        u"Estação Autenticação (KPL4310 e KPL815) - ",
                                        u"Leitura do MICR - ",
                                    }};

// The steps below the station field; two pairs of bits report the same paper states.
constexpr std::array kLowerSteps = {
    FlagStep{0x0100, u"Aguardando retirada do papel - "},
    FlagStep{0x0080, u"Aguardando inserção do papel - "},
    FlagStep{0x0040, u"Estado do sensor inferior da estação de cheque = 1 - "},
    FlagStep{0x0020, u"Estado do sensor superior da estação do cheque = 1 - "},
    FlagStep{0x0010, u"Estado do sensor de autenticação = 1 - "},
    FlagStep{0x0008, u"Sem papel - "},
    FlagStep{0x0004, u"Pouco papel - "},
    FlagStep{0x0002, u"Sem papel - "},
    FlagStep{0x0001, u"Pouco papel - "},
};

void appendTakenSteps(QString& row, unsigned& rest, std::span<const FlagStep> steps) {
    for (const FlagStep& step : steps) {
        if (takeThreshold(rest, step.threshold)) {
            row += step.text;
        }
    }
}

}  // namespace

QString decodePrinterStatus(std::uint16_t word) {
    unsigned rest = word;
    QString row;
    appendTakenSteps(row, rest, kUpperSteps);
    row += fieldText(rest, kStationField);
    appendTakenSteps(row, rest, kLowerSteps);
    return row;
}
