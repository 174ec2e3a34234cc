#include "DocumentKindName.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The titles the printer prints (without accents, as on the paper) and their names with them.
constexpr std::array<std::pair<std::string_view, const char16_t*>, 15> kKinds{{
    {"ABERTURA DO DIA", u"Abertura do dia"},
    {"CUPOM FISCAL", u"Cupom fiscal"},
    {"CANCELAMENTO", u"Cancelamento de cupom"},
    {"LEITURA X", u"Leitura X"},
    {"REDUCAO Z", u"Redução Z"},
    {"RELATORIO GERENCIAL", u"Relatório gerencial"},
    {"COMPROVANTE NAO-FISCAL", u"Comprovante não fiscal"},
    {"CANCELAMENTO NAO-FISCAL", u"Cancelamento não fiscal"},
    {"COMPROVANTE CREDITO OU DEBITO", u"Comprovante de crédito ou débito"},
    {"SEGUNDA VIA - CREDITO OU DEBITO", u"Segunda via de crédito ou débito"},
    {"REIMPRESSAO - CREDITO OU DEBITO", u"Reimpressão de crédito ou débito"},
    {"ESTORNO DE CREDITO OU DEBITO", u"Estorno de crédito ou débito"},
    {"ESTORNO DE MEIO DE PAGAMENTO", u"Estorno de meio de pagamento"},
    {"SANGRIA", u"Sangria"},
    {"FUNDO DE TROCO", u"Fundo de troco"},
}};

}  // namespace

QString documentKindName(const std::string& printedTitle) {
    for (const auto& [title, name] : kKinds) {
        if (printedTitle == title) {
            return QString::fromUtf16(name);
        }
    }
    // Any other title (the first words of a piece without a header): first letter kept, rest lower.
    const QString text = QString::fromStdString(printedTitle);
    return text.left(1) + text.mid(1).toLower();
}

QStringList documentKindNames() {
    QStringList names;
    for (const auto& kind : kKinds) {
        names.append(QString::fromUtf16(kind.second));
    }
    return names;
}
