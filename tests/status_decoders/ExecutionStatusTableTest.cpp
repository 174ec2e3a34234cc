/*
 * Checks the table of execution status codes and the lookup that turns a code into its Portuguese
 * text. The first tests walk the whole table for order, count, unique codes, text endings and
 * repeated texts, so they also cover entries that no case names. The parameterized cases then go
 * through the lookup alone, once with listed codes and once with codes that must give the fallback
 * text "Erro desconhecido".
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ExecutionStatusTable.h"

namespace {

// Turns table text into UTF-8 so it compares with the narrow literals below and prints readably on
// failure. The length is passed on, so the view needs no terminating zero.
std::string utf8(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

TEST(ExecutionStatusTableTest, ListsEveryCodeOnceInAscendingOrder) {
    const auto table = executionStatusTable();
    std::set<std::uint16_t> codes;
    for (const ExecutionStatusEntry& entry : table) {
        codes.insert(entry.code);
    }
    // The set drops repeats while the table keeps them, so one code listed twice among 194 entries
    // gives 193 here. Adding or removing an entry means changing both numbers.
    EXPECT_EQ(codes.size(), 194U);
    EXPECT_EQ(table.size(), 194U);
    // Starts at 1 because each entry is compared with the one before it; the strict comparison
    // rejects equal neighbours too.
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_LT(table[i - 1].code, table[i].code) << "at index " << i;
    }
}

// Every listed code must be found again by the lookup, not just the ones a bisection happens to hit.
TEST(ExecutionStatusTableTest, LookupFindsEveryListedCode) {
    for (const ExecutionStatusEntry& entry : executionStatusTable()) {
        EXPECT_EQ(executionStatusText(entry.code), entry.text) << "code " << entry.code;
    }
}

TEST(ExecutionStatusTableTest, TextsHaveNoTrailingBlankOrFullStop) {
    for (const ExecutionStatusEntry& entry : executionStatusTable()) {
        // Stops the test on an empty text, because back() on an empty view is undefined.
        ASSERT_FALSE(entry.text.empty()) << "code " << entry.code;
        EXPECT_NE(entry.text.back(), u' ') << "code " << entry.code;
        EXPECT_NE(entry.text.back(), u'.') << "code " << entry.code;
    }
}

TEST(ExecutionStatusTableTest, OnlyTheFourKnownPairsShareATextEach) {
    std::map<std::u16string_view, std::vector<std::uint16_t>> codesByText;
    for (const ExecutionStatusEntry& entry : executionStatusTable()) {
        // Codes are added in table order, which is ascending, so each list matches the expected
        // pairs: 0x0903 before 0x0E14.
        codesByText[entry.text].push_back(entry.code);
    }
    std::map<std::string, std::vector<std::uint16_t>> shared;
    for (const auto& [text, codes] : codesByText) {
        if (codes.size() > 1) {
            shared[utf8(text)] = codes;
        }
    }
    const std::map<std::string, std::vector<std::uint16_t>> expected = {
        {"Itens em excesso", {0x0903, 0x0E14}},
        {"Meio de pagamento não encontrado", {0x0908, 0x0E0B}},
        {"Operação somente permitida após subtotalização", {0x0A17, 0x0E07}},
        {"Desconto ou acréscimo já efetuado", {0x0A1F, 0x0E11}},
    };
    // Whole maps are compared, so a new shared text fails as surely as a lost one.
    EXPECT_EQ(shared, expected);
}

struct LookupCase {
    // Wider than the table's 16-bit codes, so a case can be negative or above 0xFFFF.
    std::int32_t code;
    std::string expected;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// LookupCase. The code prints in decimal: 0x0A17 shows as 2583.
void PrintTo(const LookupCase& testCase, std::ostream* out) {
    *out << "code " << testCase.code;
}

class ExecutionStatusLookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(ExecutionStatusLookupTest, GivesTheTextOfTheExactCode) {
    EXPECT_EQ(utf8(executionStatusText(GetParam().code)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Listed, ExecutionStatusLookupTest,
    testing::Values(LookupCase{0x0000, "Resultado sem erro"}, LookupCase{0x0003, "Erro de processo interno"},
                    LookupCase{0x0A01, "Operação não permitida após desconto / acréscimo"},
                    LookupCase{0x0217, "Comando invalido para a porta selecionada"},
                    LookupCase{0x0309, "Seqüência de scan inválida"},
                    LookupCase{0x0605, "Número de série invalido para a Memória de Fita-detalhe"},
                    LookupCase{0x0914, "Leitura da Memória Fiscal \u2013 intervalo CRZ inválido"},
                    LookupCase{0x0915, "Leitura da Memória Fiscal \u2013 intervalo de data inválido"},
                    LookupCase{0x0A17, "Operação somente permitida após subtotalização"},
                    LookupCase{0x0E07, "Operação somente permitida após subtotalização"},
                    LookupCase{0x510A, "Número seqüencial do ECF inválido"},
                    LookupCase{0x900C, "Tipo de pagamento não definido"}));

// Codes between or beyond the listed ones, and values no 16-bit field can hold.
INSTANTIATE_TEST_SUITE_P(
    Unlisted, ExecutionStatusLookupTest,
    testing::Values(LookupCase{0x0004, "Erro desconhecido"}, LookupCase{0x0100, "Erro desconhecido"},
                    LookupCase{0x0216, "Erro desconhecido"}, LookupCase{0x0E1F, "Erro desconhecido"},
                    LookupCase{0x900D, "Erro desconhecido"}, LookupCase{0xFFFF, "Erro desconhecido"},
                    LookupCase{-1, "Erro desconhecido"}, LookupCase{0x10000, "Erro desconhecido"},
                    // Would read as 0001 if the value were cut to 16 bits.
                    LookupCase{0x10001, "Erro desconhecido"},
                    LookupCase{std::numeric_limits<std::int32_t>::min(), "Erro desconhecido"},
                    LookupCase{std::numeric_limits<std::int32_t>::max(), "Erro desconhecido"}));

// The two dashes are en dashes, not hyphens, and must survive any re-encoding of the source.
TEST(ExecutionStatusTableTest, FiscalMemoryReadingTextsUseAnEnDash) {
    for (const std::int32_t code : {0x0914, 0x0915}) {
        const std::u16string_view text = executionStatusText(code);
        EXPECT_NE(text.find(u"Fiscal \u2013 intervalo"), std::u16string_view::npos) << "code " << code;
        // No hyphen may appear anywhere in the text, not only at the dash.
        EXPECT_EQ(text.find(u'-'), std::u16string_view::npos) << "code " << code;
    }
}

}  // namespace
