/*
 * Drives status::atualizaRetorno with a scripted status query and checks the seven result rows it
 * writes. The script in gStatus supplies a 20-character text: two characters of parameter status,
 * two for the field in error, then four hexadecimal digits each for communication, printer, fiscal
 * and execution. scriptedStatusQuery copies it into the refresh's buffer, and RecordedRows keeps
 * what comes back. A test sets gStatus and Retorno before it refreshes; both are globals that the
 * fixture resets ahead of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "status/AtualizaRetorno.h"
#include "status/EConvertError.h"
#include "status/Retorno.h"

namespace {

// The status query handed to the refresh: answers from a script and notes what it was given.
struct StatusScript {
    std::optional<std::string> statusText;  // up to 20 bytes written; nullopt leaves the blanks
    std::int32_t result = 0;
    std::vector<std::string> buffersReceived;  // each buffer as it arrived, terminator included
};
// A global, because the query is a plain function that receives just the buffer and has no other
// way to reach the script.
StatusScript gStatus;

std::int32_t scriptedStatusQuery(char* statusText) {
    // Copies 21 bytes before anything is written, so the refresh must pass a buffer of 20
    // characters plus a terminator.
    gStatus.buffersReceived.emplace_back(statusText, 21);
    if (gStatus.statusText) {
        // At most 20 bytes go in, which keeps the terminator at index 20. A shorter text leaves
        // the blanks behind it in place.
        std::memcpy(statusText, gStatus.statusText->data(),
                    std::min<std::size_t>(gStatus.statusText->size(), 20));
    }
    return gStatus.result;
}

// Keeps the rows and the order in which they were written.
class RecordedRows : public ResultRows {
  public:
    void setRow(ResultRow row, const QString& text) override {
        // ResultRow counts from 1, so Comando lands at index 0 and Retorno at index 6.
        rows[static_cast<std::size_t>(row) - 1] = text;
        writes.push_back(row);
    }
    // Numbered like ResultRow, from 1 to 7, so that rows[7] in a test is the Retorno row.
    const QString& operator[](int number) const { return rows[static_cast<std::size_t>(number - 1)]; }

    // Starts with a text the refresh does not write, so a row it failed to empty would show up in
    // the checks for "".
    std::array<QString, 7> rows{"old", "old", "old", "old", "old", "old", "old"};
    std::vector<ResultRow> writes;
};

class AtualizaRetornoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both globals outlive a test; without the reset, a failing result or an old text would
        // leak into the next one.
        gStatus = StatusScript{};
        Retorno = 0;
    }
    // Replaces the text alone, so a query result or Retorno that the test set beforehand stays in
    // force.
    void refreshWith(const std::string& statusText) {
        gStatus.statusText = statusText;
        refresh();
    }
    void refresh() { status::atualizaRetorno(rows, u"ZAVRO_Teste", scriptedStatusQuery); }
    RecordedRows rows;
};

TEST_F(AtualizaRetornoTest, TwentyZerosDecodeEveryRow) {
    refreshWith("00000000000000000000");
    EXPECT_EQ(rows[1], "ZAVRO_Teste");
    EXPECT_EQ(rows[2], "Campos sem erro.");
    EXPECT_EQ(rows[3], "Porta aberta com sucesso.");
    EXPECT_EQ(rows[4], "Impressora Online - ");
    EXPECT_EQ(rows[5],
              QStringLiteral("Modo bloqueado - Modo de operação normal - Memória Fiscal em operação normal - "
                             "Período de vendas fechado - Documento fechado - "));
    EXPECT_EQ(rows[6], "Resultado sem erro");
    EXPECT_EQ(rows[7], "SUCESSO");
}

TEST_F(AtualizaRetornoTest, EmptiesEveryRowFirstAndWritesTheCommandLast) {
    refreshWith("00000000000000000000");
    // Guards the iterator range and back() below: seven writes empty the rows, and at least one
    // more must follow.
    ASSERT_GE(rows.writes.size(), 8u);
    EXPECT_EQ(std::vector<ResultRow>(rows.writes.begin(), rows.writes.begin() + 7),
              (std::vector<ResultRow>{ResultRow::Comando, ResultRow::Parametros, ResultRow::Comunicacao,
                                      ResultRow::Impressora, ResultRow::Fiscal, ResultRow::Execucao,
                                      ResultRow::Retorno}));
    EXPECT_EQ(rows.writes.back(), ResultRow::Comando);
}

TEST_F(AtualizaRetornoTest, FailedStatusQueryLeavesTheStatusRowsEmpty) {
    // The query fails but still fills the buffer, which shows that its result, not the text,
    // decides whether rows 2 to 6 are decoded.
    gStatus.result = 1;
    refreshWith("00000000000000000000");
    EXPECT_EQ(rows[7], "ERRO");
    EXPECT_EQ(rows[1], "ZAVRO_Teste");
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(rows[n], "") << "T" << n;
}

TEST_F(AtualizaRetornoTest, FailedCommandWithGoodStatusStillDecodes) {
    // Row 7 needs both results to be zero, while the decoding depends on the query's result alone.
    Retorno = -1;
    refreshWith("00000000000000000000");
    EXPECT_EQ(rows[7], "ERRO");
    EXPECT_EQ(rows[2], "Campos sem erro.");
    EXPECT_EQ(rows[6], "Resultado sem erro");
}

TEST_F(AtualizaRetornoTest, QueriesTheStatusOnceWithTwentyBlanks) {
    refreshWith("00000000000000000000");
    ASSERT_EQ(gStatus.buffersReceived.size(), 1u);
    EXPECT_EQ(gStatus.buffersReceived[0], std::string(20, ' ') + '\0');
}

struct ParameterCase {
    std::string fields;  // positions 1-4
    const char16_t* expected;
};

class ParameterRowTest : public AtualizaRetornoTest, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(ParameterRowTest, AppendsTheFieldInErrorForEveryValueButZero) {
    refreshWith(GetParam().fields + "0000000000000000");
    EXPECT_EQ(rows[2], QString::fromUtf16(GetParam().expected));
}

// The status is converted to a number but the field in error is copied as text, so "09AB" shows AB
// and " 1  " reads as status 1 with two blanks for its field. With status 00 the field is left
// out, whatever it holds. "-1" converts as well and ends among the unmapped values.
INSTANTIATE_TEST_SUITE_P(
    Values, ParameterRowTest,
    ::testing::Values(
        ParameterCase{"00XY", u"Campos sem erro."},
        ParameterCase{"0101", u"Campo deve ser um ponteiro para string. - Campo com erro: 01"},
        ParameterCase{"0207", u"String com data inválida. - Campo com erro: 07"},
        ParameterCase{"0307", u"String com hora inválida. - Campo com erro: 07"},
        ParameterCase{"0402", u"String não está vazia ou contém data inválida. - Campo com erro: 02"},
        ParameterCase{"0502", u"String não está vazia ou contém hora inválida. - Campo com erro: 02"},
        ParameterCase{"0603", u"String não pode ser vazia. - Campo com erro: 03"},
        ParameterCase{"09AB", u"Erro não mapeado. - Campo com erro: AB"},
        ParameterCase{"-112", u"Erro não mapeado. - Campo com erro: 12"},
        ParameterCase{" 1  ", u"Campo deve ser um ponteiro para string. - Campo com erro:   "}));

struct CommunicationCase {
    std::string field;
    const char16_t* expected;
};

class CommunicationRowTest : public AtualizaRetornoTest,
                             public ::testing::WithParamInterface<CommunicationCase> {};

TEST_P(CommunicationRowTest, ShowsThePortState) {
    refreshWith("0000" + GetParam().field + "000000000000");
    EXPECT_EQ(rows[3], QString::fromUtf16(GetParam().expected));
}

// The digits are hexadecimal, so "0010" is 16, not ten. Values without a text of their own, such
// as 0003 in the gap between two known ones, share the internal error text.
INSTANTIATE_TEST_SUITE_P(Values, CommunicationRowTest,
                         ::testing::Values(CommunicationCase{"0000", u"Porta aberta com sucesso."},
                                           CommunicationCase{"0001", u"Porta já está aberta."},
                                           CommunicationCase{"0002", u"Porta usada por outra aplicação."},
                                           CommunicationCase{"0004", u"Número de porta inválido."},
                                           CommunicationCase{"0005", u"Velocidade inválida."},
                                           CommunicationCase{"0010", u"Porta fechada."},
                                           CommunicationCase{"0003", u"Erro interno da biblioteca."},
                                           CommunicationCase{"00ff", u"Erro interno da biblioteca."},
                                           CommunicationCase{"FFFF", u"Erro interno da biblioteca."}));

struct MalformedCase {
    std::string statusText;
    const char16_t* message;
    int lastFilledRow;  // rows 2..lastFilledRow keep their texts; the rest stay empty
};

class MalformedFieldTest : public AtualizaRetornoTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedFieldTest, StopsAtTheFieldAndLeavesLaterRowsEmpty) {
    const MalformedCase& c = GetParam();
    gStatus.statusText = c.statusText;
    try {
        refresh();
        // FAIL() returns from the test, so the row checks below run only after the expected
        // exception.
        FAIL() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), QString::fromUtf16(c.message));
    }
    // Row 7 is written before the fields are converted and row 1 after them, so a failing field
    // leaves the first filled and the second empty.
    EXPECT_EQ(rows[7], "SUCESSO");
    EXPECT_EQ(rows[1], "");
    for (int n = 2; n <= 6; ++n) {
        // With lastFilledRow 3, rows 2 and 3 must hold a text and rows 4 to 6 must be empty; with
        // 1, none of the five may hold one.
        EXPECT_EQ(rows[n].isEmpty(), n > c.lastFilledRow) << "T" << n;
    }
}

// The parameter status is converted as decimal, so 0A fails there. The four-digit fields get a $
// in front, which marks hexadecimal, and the message quotes it too: in the fourth case characters
// 5 to 8 are "00 0", so the error names $00 0 and only row 2 has its text.
INSTANTIATE_TEST_SUITE_P(
    Fields, MalformedFieldTest,
    ::testing::Values(MalformedCase{"0A000000000000000000", u"''0A'' is not a valid integer value", 1},
                      MalformedCase{"1 000000000000000000", u"''1 '' is not a valid integer value", 1},
                      MalformedCase{"       0000000000000", u"''  '' is not a valid integer value", 1},
                      MalformedCase{"000000 0000000000000", u"''$00 0'' is not a valid integer value", 2},
                      MalformedCase{"00000000G00000000000", u"''$G000'' is not a valid integer value", 3},
                      MalformedCase{"000000000000-0000000", u"''$-000'' is not a valid integer value", 4},
                      MalformedCase{"0000000000000000000Z", u"''$000Z'' is not a valid integer value", 5}));

TEST_F(AtualizaRetornoTest, UntouchedBlanksFailAtTheFirstField) {
    // The query reports success but writes nothing, so the first field is two blanks, which do not
    // convert. Row 7 says ERRO because of Retorno, and is already written by then.
    gStatus.statusText = std::nullopt;
    Retorno = 3;
    EXPECT_THROW(refresh(), EConvertError);
    EXPECT_EQ(rows[7], "ERRO");
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(rows[n], "") << "T" << n;
}

TEST_F(AtualizaRetornoTest, FieldCutShortByNulReadsTheDigitsBeforeIt) {
    // The explicit lengths keep the NULs, at which a plain literal would end. The execution field
    // becomes $1 followed by three NULs and reads as 1.
    refreshWith(std::string("0000000000000000", 16) + std::string("1\0\0\0", 4));
    EXPECT_EQ(rows[6], QStringLiteral("Erro interno"));
}

TEST_F(AtualizaRetornoTest, AllSixFieldsAtOnce) {
    // Splits into 03, 07, 0002, 0600, 8C81 and 0a17. The values all differ, so a field taken from
    // the wrong place shows in its row.
    refreshWith(
        "030700020600"
        "8C81"
        "0a17");
    EXPECT_EQ(rows[1], "ZAVRO_Teste");
    EXPECT_EQ(rows[2], QStringLiteral("String com hora inválida. - Campo com erro: 07"));
    EXPECT_EQ(rows[3], QStringLiteral("Porta usada por outra aplicação."));
    EXPECT_EQ(rows[4], QStringLiteral("Leitura do MICR - "));
    EXPECT_EQ(rows[5],
              QStringLiteral("Modo manufatura (Não-Fiscalizado) - Modo de operação normal - Erro de "
                             "leitura/escrita da Memória Fiscal - Período de vendas aberto - Cupom Fiscal "
                             "aberto - "));
    EXPECT_EQ(rows[6], QStringLiteral("Operação somente permitida após subtotalização"));
    EXPECT_EQ(rows[7], "SUCESSO");
}

TEST_F(AtualizaRetornoTest, HexadecimalFieldsReadEitherCase) {
    refreshWith("00000000000000000a01");
    // A copy, because the second refresh overwrites the row; a reference would compare the row
    // with itself.
    const QString lower = rows[6];
    refreshWith("00000000000000000A01");
    EXPECT_EQ(lower, rows[6]);
    EXPECT_EQ(rows[6], QStringLiteral("Operação não permitida após desconto / acréscimo"));
}

TEST_F(AtualizaRetornoTest, CampoComErroKeepsWindows1252Characters) {
    // In Windows-1252 the byte 0x80 is the euro sign and 0xE7 is ç, whereas Latin-1 would turn
    // 0x80 into a control character. The escapes stand apart from the zeros because a hexadecimal
    // escape takes in every hexadecimal digit that follows it.
    refreshWith(std::string("01") + "\x80" + "\xe7" + "0000000000000000");
    EXPECT_EQ(rows[2], QStringLiteral("Campo deve ser um ponteiro para string. - Campo com erro: €ç"));
}

}  // namespace
