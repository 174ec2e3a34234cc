/*
 * Checks how a 16-bit fiscal status word becomes one row of texts, each followed by a spaced
 * hyphen. The row runs from the highest bits down: mode, operation, fiscal memory, sales period,
 * document; a field without a text adds nothing. One suite compares complete rows for words that
 * set different fields, and the other keeps the upper fields at zero and varies the document
 * value. A last test reads a document while the sales period is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "StatusWordCase.h"
#include "status/FiscalStatusDecoder.h"

namespace {

class FiscalStatusDecoderTest : public testing::TestWithParam<StatusWordCase> {};

TEST_P(FiscalStatusDecoderTest, DecodesTheWordIntoItsTexts) {
    EXPECT_EQ(decodeFiscalStatus(GetParam().word).toStdString(), GetParam().expected);
}

// Each row can be traced by taking the fields off from the top. 0x8C81 is 0x8000 for the
// manufacturing mode, 0x0C00 for the memory error, 0x0080 for the open period and 1 for the open
// receipt; bit 12 is clear, so the operation mode is normal.
INSTANTIATE_TEST_SUITE_P(
    Cascade, FiscalStatusDecoderTest,
    testing::Values(
        StatusWordCase{0x0000,
                       "Modo bloqueado - Modo de operação normal - Memória Fiscal em operação normal - "
                       "Período de vendas fechado - Documento fechado - "},
        StatusWordCase{0xC000,
                       "Modo Fiscalizado - Modo de operação normal - Memória Fiscal em operação normal - "
                       "Período de vendas fechado - Documento fechado - "},
        // Mode 01 has no text of its own.
        StatusWordCase{0x4000,
                       "Modo de operação normal - Memória Fiscal em operação normal - "
                       "Período de vendas fechado - Documento fechado - "},
        StatusWordCase{0x8C81,
                       "Modo manufatura (Não-Fiscalizado) - Modo de operação normal - "
                       "Erro de leitura/escrita da Memória Fiscal - Período de vendas aberto - "
                       "Cupom Fiscal aberto - "},
        StatusWordCase{0x1009,
                       "Modo bloqueado - Modo de Intervenção Técnica - Memória Fiscal em operação normal - "
                       "Período de vendas fechado - Cheque ou autenticação (KPL4310 e KPL815) - "},
        StatusWordCase{0x0800,
                       "Modo bloqueado - Modo de operação normal - Memória Fiscal cheia - "
                       "Período de vendas fechado - Documento fechado - "},
        StatusWordCase{0x0400,
                       "Modo bloqueado - Modo de operação normal - Memória Fiscal em esgotamento - "
                       "Período de vendas fechado - Documento fechado - "},
        // A document value without a text leaves the row ending at the sales period.
        StatusWordCase{0x0005,
                       "Modo bloqueado - Modo de operação normal - Memória Fiscal em operação normal - "
                       "Período de vendas fechado - "},
        // Bit 8 has no step: the sales-period step takes part of it and leaves 0088 for the document.
        StatusWordCase{0x0108,
                       "Modo bloqueado - Modo de operação normal - Memória Fiscal em operação normal - "
                       "Período de vendas aberto - "},
        // Bit 13 has no step: it falls through the operation, fiscal-memory and sales-period steps.
        StatusWordCase{
            0x2000,
            "Modo bloqueado - Modo de Intervenção Técnica - Erro de leitura/escrita da Memória Fiscal - "
            "Período de vendas aberto - "},
        StatusWordCase{
            0xFFFF,
            "Modo Fiscalizado - Modo de Intervenção Técnica - Erro de leitura/escrita da Memória Fiscal - "
            "Período de vendas aberto - "}),
    statusWordCaseName);

// The document field is compared as a whole, so each listed value and a few unlisted ones.
class FiscalDocumentFieldTest : public testing::TestWithParam<StatusWordCase> {};

TEST_P(FiscalDocumentFieldTest, ShowsTheTextOfTheWholeRemainder) {
    // Holds for words below 0x0080; bit 7 would open the sales period and change this prefix.
    const std::string closedPeriodRow =
        "Modo bloqueado - Modo de operação normal - Memória Fiscal em operação normal - "
        "Período de vendas fechado - ";
    // An empty expected string asserts that the row stops right after the sales period and its
    // separator.
    EXPECT_EQ(decodeFiscalStatus(GetParam().word).toStdString(), closedPeriodRow + GetParam().expected);
}

// 0x0A contains the 8 of a listed document yet has no text, so bits are not matched one by one.
// 0x10 would read as 0, a closed document, if only the low four bits counted. 0x7F is the largest
// value that fits below bit 7.
INSTANTIATE_TEST_SUITE_P(
    Documents, FiscalDocumentFieldTest,
    testing::Values(StatusWordCase{0, "Documento fechado - "}, StatusWordCase{1, "Cupom Fiscal aberto - "},
                    StatusWordCase{2, "Comprovante de Crédito ou Débito - "},
                    StatusWordCase{3, "Estorno de Comprovante de Crédito ou Débito - "},
                    StatusWordCase{4, "Relatório Gerencial - "}, StatusWordCase{5, ""}, StatusWordCase{6, ""},
                    StatusWordCase{7, ""}, StatusWordCase{8, "Comprovante Não-Fiscal - "},
                    StatusWordCase{9, "Cheque ou autenticação (KPL4310 e KPL815) - "},
                    StatusWordCase{0x0A, ""}, StatusWordCase{0x10, ""}, StatusWordCase{0x7F, ""}),
    statusWordCaseName);

// With the sales period open, the document is what remains below bit 7.
TEST(FiscalDocumentFieldTest, ReadsTheDocumentBelowAnOpenSalesPeriod) {
    // 0x0088 is 0x0080 for the open period plus 8 for the document. The word 0x0108 above also
    // leaves 0x0088, but only after the sales-period step, so it gets no document text.
    EXPECT_EQ(decodeFiscalStatus(0x0088).toStdString(),
              "Modo bloqueado - Modo de operação normal - Memória Fiscal em operação normal - "
              "Período de vendas aberto - Comprovante Não-Fiscal - ");
}

}  // namespace
