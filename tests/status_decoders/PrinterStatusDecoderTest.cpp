/*
 * Checks decodePrinterStatus against a table of status words, each paired with the full text it
 * must give. The match is on the whole string, so the order of the texts, their repeats and the
 * closing " - " all count. Each table row runs as a test of its own, named after its word by
 * statusWordCaseName; GoogleTest refuses duplicate names, so a word can stand in the table only
 * once.
 */
#include <gtest/gtest.h>

#include "StatusWordCase.h"
#include "status/PrinterStatusDecoder.h"

namespace {

class PrinterStatusDecoderTest : public testing::TestWithParam<StatusWordCase> {};

TEST_P(PrinterStatusDecoderTest, DecodesTheWordIntoItsTexts) {
    // toStdString() gives UTF-8, so the accented literals in the table match only if the compiler
    // stores them as UTF-8 too.
    EXPECT_EQ(decodePrinterStatus(GetParam().word).toStdString(), GetParam().expected);
}

// The texts follow the weights downward: 0x4201 is 0x4000 + 0x0200 + 0x0001, which gives the print
// error, the cheque station and low paper in that order. The station field has a text for zero as
// well, so even 0x0000 does not decode to an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cascade, PrinterStatusDecoderTest,
    testing::Values(
        StatusWordCase{0x0000, "Impressora Online - "},
        // The station field still shows a text after the offline flag.
        StatusWordCase{0x8000, "Impressora(Offline) - Impressora Online - "},
        StatusWordCase{
            0x7000,
            "Erro de impressão - Tampa superior aberta - Estado da gaveta = 1 - Impressora Online - "},
        StatusWordCase{0x0600, "Leitura do MICR - "},
        StatusWordCase{0x0400, "Estação Autenticação (KPL4310 e KPL815) - "},
        StatusWordCase{0x0200, "Estação cheque - "},
        StatusWordCase{0x4201, "Erro de impressão - Estação cheque - Pouco papel - "},
        StatusWordCase{0x01F0,
                       "Impressora Online - Aguardando retirada do papel - Aguardando inserção do papel - "
                       "Estado do sensor inferior da estação de cheque = 1 - "
                       "Estado do sensor superior da estação do cheque = 1 - "
                       "Estado do sensor de autenticação = 1 - "},
        StatusWordCase{0x000F, "Impressora Online - Sem papel - Pouco papel - Sem papel - Pouco papel - "},
        // Bits 3 and 1 share their text, so it shows twice.
        StatusWordCase{0x000A, "Impressora Online - Sem papel - Sem papel - "},
        // Bit 11 has no step: its weight sets both station bits and then every later step.
        StatusWordCase{0x0800,
                       "Leitura do MICR - Aguardando retirada do papel - Aguardando inserção do papel - "
                       "Estado do sensor inferior da estação de cheque = 1 - "
                       "Estado do sensor superior da estação do cheque = 1 - "
                       "Estado do sensor de autenticação = 1 - "
                       "Sem papel - Pouco papel - Sem papel - Pouco papel - "},
        StatusWordCase{
            0xFFFF,
            "Impressora(Offline) - Erro de impressão - Tampa superior aberta - Estado da gaveta = 1 - "
            "Leitura do MICR - Aguardando retirada do papel - Aguardando inserção do papel - "
            "Estado do sensor inferior da estação de cheque = 1 - "
            "Estado do sensor superior da estação do cheque = 1 - "
            "Estado do sensor de autenticação = 1 - "
            "Sem papel - Pouco papel - Sem papel - Pouco papel - "}),
    statusWordCaseName);

}  // namespace
