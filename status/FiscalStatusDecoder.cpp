// Decodes the fiscal-status word, highest weight first, into the texts of its row.
#include "FiscalStatusDecoder.h"

#include <array>

#include "StatusCascade.h"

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

constexpr TwoBitField kModeField{
    0x8000,
    0x4000,
    {u"Modo bloqueado - ", u"", u"Modo manufatura (Não-Fiscalizado) - ", u"Modo Fiscalizado - "}};

// Bit 13 has no step: its weight stays in the value and is met by this step.
constexpr EitherStep kOperationStep{0x1000, u"Modo de Intervenção Técnica - ", u"Modo de operação normal - "};

constexpr TwoBitField kFiscalMemoryField{
    0x0800,
    0x0400,
    {u"Memória Fiscal em operação normal - ", u"Memória Fiscal em esgotamento - ", u"Memória Fiscal cheia - ",
     u"Erro de leitura/escrita da Memória Fiscal - "}};

// Bits 9 and 8 have no step: their weight is met here, and what stays goes to the document field.
constexpr EitherStep kSalesPeriodStep{0x0080, u"Período de vendas aberto - ",
                                      u"Período de vendas fechado - "};

// Whatever remains after the steps above is the document, compared as a whole.
constexpr std::array kDocumentTexts = {
    DocumentText{0, u"Documento fechado - "},
    DocumentText{1, u"Cupom Fiscal aberto - "},
    DocumentText{2, u"Comprovante de Crédito ou Débito - "},
    DocumentText{3, u"Estorno de Comprovante de Crédito ou Débito - "},
    DocumentText{4, u"Relatório Gerencial - "},
    DocumentText{8, u"Comprovante Não-Fiscal - "},
    DocumentText{9, u"Cheque ou autenticação (KPL4310 e KPL815) - "},
};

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

QString decodeFiscalStatus(std::uint16_t word) {
    unsigned rest = word;
    QString row;
    row += fieldText(rest, kModeField);
    row += eitherText(rest, kOperationStep);
    row += fieldText(rest, kFiscalMemoryField);
    row += eitherText(rest, kSalesPeriodStep);
    row += documentText(rest);
    return row;
}
