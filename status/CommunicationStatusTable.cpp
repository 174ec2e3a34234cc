#include "CommunicationStatusTable.h"

#include <algorithm>
#include <array>

namespace {

struct Entry {
    std::int32_t value;
    const char16_t* text;
};

constexpr std::array<Entry, 6> kTexts = {{
    {0x0000, u"Porta aberta com sucesso."},
    {0x0001, u"Porta já está aberta."},
    {0x0002, u"Porta usada por outra aplicação."},
    {0x0004, u"Número de porta inválido."},
    {0x0005, u"Velocidade inválida."},
    {0x0010, u"Porta fechada."},
}};

}  // namespace

QString communicationStatusText(std::int32_t value) {
    const auto* entry =
        std::find_if(kTexts.begin(), kTexts.end(), [value](const Entry& e) { return e.value == value; });
    return entry != kTexts.end() ? QString::fromUtf16(entry->text)
                                 : QStringLiteral("Erro interno da biblioteca.");
}
