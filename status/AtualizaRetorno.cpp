/*
 * Turns one status query into the panel's texts. The characters the query left behind are cut into
 * six fields: four are read as hexadecimal numbers, one as decimal, and one is shown unchanged.
 * The numbers select texts from the tables and decoders, and every text goes out through setRow.
 * Retorno is only read here, after the query has returned.
 */
#include "status/AtualizaRetorno.h"

#include "status/CommunicationStatusTable.h"
#include "status/FiscalStatusDecoder.h"
#include "status/ParameterStatusTable.h"
#include "status/PrinterStatusDecoder.h"
#include "status/Retorno.h"
#include "status/StatusText.h"
#include "status/StrToInt.h"
#include "vocabulary/ExecutionStatusTable.h"

namespace status {
namespace {

constexpr ResultRow kAllRows[] = {ResultRow::Comando,    ResultRow::Parametros, ResultRow::Comunicacao,
                                  ResultRow::Impressora, ResultRow::Fiscal,     ResultRow::Execucao,
                                  ResultRow::Retorno};

std::int32_t hexField(const QString& field) {
    // The "$" makes StrToInt read base 16: "0010" becomes "$0010" and gives 16. An empty field
    // leaves a bare "$", which throws.
    return StrToInt(QString(u'$' + field));
}

std::uint16_t hexWord(const QString& field) {
    // A field has at most four characters, so its value is at most 0xFFFF and the cast drops
    // nothing.
    return static_cast<std::uint16_t>(hexField(field));
}

QString parameterRow(const StatusFields& fields) {
    const std::int32_t value = StrToInt(fields.EstadoParametros);
    QString text = parameterStatusText(value);
    if (value != 0) {
        text += QStringLiteral(" - Campo com erro: ") + fields.CampoComErro;
    }
    return text;
}

void decodeStatus(ResultRows& rows, const StatusFields& fields) {
    rows.setRow(ResultRow::Parametros, parameterRow(fields));
    rows.setRow(ResultRow::Comunicacao, communicationStatusText(hexField(fields.EstadoComunicacao)));
    rows.setRow(ResultRow::Impressora, decodePrinterStatus(hexWord(fields.EstadoImpressora)));
    rows.setRow(ResultRow::Fiscal, decodeFiscalStatus(hexWord(fields.EstadoFiscal)));
    // The view carries its own length and need not end in a NUL, so the size is passed on.
    const std::u16string_view execution = executionStatusText(hexField(fields.EstadoExecucao));
    rows.setRow(ResultRow::Execucao,
                QString::fromUtf16(execution.data(), static_cast<qsizetype>(execution.size())));
}

}  // namespace

void atualizaRetorno(ResultRows& rows, QStringView funcName, StatusQuery queryStatus) {
    EstadoImpressoraTexto estado;
    for (ResultRow row : kAllRows) {
        rows.setRow(row, QString());
    }
    const std::int32_t queryResult = queryStatus(estado.data());
    // After a failed query nothing is decoded, and the five status rows keep the blanks set above.
    if (queryResult != 0) {
        rows.setRow(ResultRow::Retorno, QStringLiteral("ERRO"));
    } else {
        // Written before decoding, so this row survives a field that throws. A failed command
        // shows ERRO here and still gets its status rows.
        rows.setRow(ResultRow::Retorno, Retorno != 0 ? QStringLiteral("ERRO") : QStringLiteral("SUCESSO"));
        decodeStatus(rows, StatusFields::cut(estado.text()));
    }
    rows.setRow(ResultRow::Comando, funcName.toString());
}

}  // namespace status
