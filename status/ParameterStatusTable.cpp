#include "ParameterStatusTable.h"

#include <array>

namespace {

constexpr std::array<const char16_t*, 7> kTexts = {
    u"Campos sem erro.",
    u"Campo deve ser um ponteiro para string.",
    u"String com data inválida.",
    u"String com hora inválida.",
    u"String não está vazia ou contém data inválida.",
    u"String não está vazia ou contém hora inválida.",
    u"String não pode ser vazia.",
};

}  // namespace

QString parameterStatusText(std::int32_t value) {
    if (value < 0 || value >= static_cast<std::int32_t>(kTexts.size())) {
        return QStringLiteral("Erro não mapeado.");
    }
    return QString::fromUtf16(kTexts[static_cast<std::size_t>(value)]);
}
