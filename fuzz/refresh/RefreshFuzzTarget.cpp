// Feeds the result panel refresh any status text (20 bytes, NULs included), any status-query
// result and any Retorno. Input: the 20 bytes, then the query result and Retorno as 32-bit
// little-endian integers (missing bytes read as 0). The refresh must fill the rows or raise
// EConvertError, leaving the rows as the panel promises in either case.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CapturedRows.h"
#include "ScriptedStatusQuery.h"
#include "status/AtualizaRetorno.h"
#include "status/EConvertError.h"
#include "status/Retorno.h"
#include "status/StatusText.h"
#include "text/Windows1252.h"

namespace {

constexpr char16_t kFuncName[] = u"ZAVRO_Fiscal_Obter_SubTotal";
// Listed in decoding order; checkStopped depends on it to tell the rows before the failing field
// from those after.
constexpr ResultRow kDecodedRows[] = {ResultRow::Parametros, ResultRow::Comunicacao, ResultRow::Impressora,
                                      ResultRow::Fiscal, ResultRow::Execucao};

struct FuzzInput {
    std::array<std::uint8_t, fuzzing::kStatusLength> status{};
    std::int32_t queryResult = 0;
    std::int32_t retorno = 0;
};

// Assembled as unsigned so the top byte can be shifted in without signed overflow. Bytes 01 02
// with nothing after them give 0x0201, or 513; four FF bytes give -1.
std::int32_t readInt32(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && offset + i < size; ++i) {
        value |= static_cast<std::uint32_t>(data[offset + i]) << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

FuzzInput parse(const std::uint8_t* data, std::size_t size) {
    FuzzInput input;
    // Status bytes the input lacks stay blank: a 5-byte input gives 5 characters, 15 blanks and
    // two zero integers.
    input.status.fill(' ');
    std::memcpy(input.status.data(), data, std::min(size, input.status.size()));
    input.queryResult = readInt32(data, size, fuzzing::kStatusLength);
    // Takes bytes 24 to 27; anything longer is ignored.
    input.retorno = readInt32(data, size, fuzzing::kStatusLength + 4);
    return input;
}

// Aborts rather than throws, so a broken rule cannot be mistaken for an exception from the
// refresh, and works in builds where assert is disabled.
void require(bool holds, const char* invariant) {
    if (!holds) {
        std::fprintf(stderr, "refresh invariant broken: %s\n", invariant);
        std::abort();
    }
}

// Either value alone is enough for ERRO: a query result of 0 with Retorno 5 is an error.
QString expectedOutcome(const FuzzInput& input) {
    return input.queryResult == 0 && input.retorno == 0 ? QStringLiteral("SUCESSO") : QStringLiteral("ERRO");
}

// Rules for a refresh that returned normally. After a successful query Impressora and Fiscal carry
// no requirement, so an empty text in either passes.
void checkFilled(const FuzzInput& input, const CapturedRows& rows) {
    require(rows.row(ResultRow::Comando) == QStringView(kFuncName), "T1 holds the command name");
    require(rows.row(ResultRow::Retorno) == expectedOutcome(input), "T7 follows the query and Retorno");
    if (input.queryResult != 0) {
        for (ResultRow row : kDecodedRows) {
            require(rows.row(row).isEmpty(), "a failed status query leaves T2-T6 empty");
        }
        return;
    }
    require(!rows.row(ResultRow::Parametros).isEmpty(), "T2 comes from a table with a default");
    require(!rows.row(ResultRow::Comunicacao).isEmpty(), "T3 comes from a table with a default");
    require(!rows.row(ResultRow::Execucao).isEmpty(), "T6 comes from a table with a default");
}

// The error names the text it failed on: the decimal field, or "$" and a hexadecimal field.
bool namesAField(const FuzzInput& input, const QString& message) {
    // The size is passed explicitly because the status may hold NULs, which must not cut the text
    // short.
    const QString text =
        fromWindows1252(reinterpret_cast<const char*>(input.status.data()), input.status.size());
    const StatusFields fields = StatusFields::cut(text);
    const QString candidates[] = {fields.EstadoParametros, u'$' + fields.EstadoComunicacao,
                                  u'$' + fields.EstadoImpressora, u'$' + fields.EstadoFiscal,
                                  u'$' + fields.EstadoExecucao};
    for (const QString& converted : candidates) {
        // The doubled single quotes are literally part of the message: a hexadecimal field reading
        // 00G0 must appear as ''$00G0''.
        if (message == QStringLiteral("''%1'' is not a valid integer value").arg(converted)) {
            return true;
        }
    }
    return false;
}

// Rules for a refresh that ended in EConvertError: what was decoded before the failing field may
// stay, the rest must be untouched.
void checkStopped(const FuzzInput& input, const CapturedRows& rows, const EConvertError& error) {
    require(input.queryResult == 0, "only a decoded status text can fail a conversion");
    require(rows.row(ResultRow::Comando).isEmpty(), "T1 stays empty when the refresh stops");
    require(rows.row(ResultRow::Retorno) == expectedOutcome(input), "T7 is written before decoding");
    // Latches at the first empty row. If the first two rows are filled and the third is empty, the
    // fourth and fifth must be empty as well.
    bool stopped = false;
    for (ResultRow row : kDecodedRows) {
        stopped = stopped || rows.row(row).isEmpty();
        require(!stopped || rows.row(row).isEmpty(), "rows after the failing field stay empty");
    }
    // With all five rows filled, the error would have come although every field was decoded.
    require(stopped, "the failing field's row stays empty");
    require(namesAField(input, error.message()), "the conversion message names a field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input = parse(data, size);
    fuzzing::scriptStatusQuery(input.status, input.queryResult);
    // Retorno is a global that outlives the run, so it is set each time to keep an input's result
    // independent of earlier ones.
    Retorno = input.retorno;
    CapturedRows rows;
    try {
        status::atualizaRetorno(rows, QStringView(kFuncName), fuzzing::scriptedStatusQuery);
        // Done before the checks on both paths: the fenced byte lies in the refresh's buffer, and
        // a leftover fence would make a later, legitimate use of that memory look like an
        // over-read. Exceptions other than EConvertError are not caught and end the run as a
        // crash.
        fuzzing::endStatusQuery();
        checkFilled(input, rows);
    } catch (const EConvertError& error) {
        fuzzing::endStatusQuery();
        checkStopped(input, rows, error);
    }
    // Holds for both outcomes, hence its place after the try block.
    require(Retorno == input.retorno, "the refresh leaves Retorno alone");
    return 0;
}
