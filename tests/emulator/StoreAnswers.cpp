/*
 * Walks a fixed table of C-interface getters and joins each one's return code and text into a
 * single string. The migration tests compare that string whole, with a fixture file or an earlier
 * call's result, so the table's names and order and the line format all count in the comparison.
 */
#include "StoreAnswers.h"

#include <cstdint>
#include <vector>

#include "InterfaceFixture.h"

namespace {

struct Query {
    const char* name;
    int32_t (*function)(char16_t*);
    // The getter is given only a pointer, never this length, so it must cover the longest answer
    // that getter writes.
    std::size_t size;
};

const std::vector<Query>& queries() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Query> all{
        {"Contadores", ZAVRO_Obter_Contadores, 100},
        {"GT", ZAVRO_Obter_GT, 20},
        {"Total_Bruto", ZAVRO_Obter_Total_Bruto, 50},
        {"Total_Cancelado", ZAVRO_Obter_Total_Cancelado, 51},
        {"Total_Descontos", ZAVRO_Obter_Total_Descontos, 51},
        {"Total_Acrescimos", ZAVRO_Obter_Total_Acrescimos, 51},
        {"Total_Aliquotas", ZAVRO_Obter_Total_Aliquotas, 51},
        {"Total_Troco", ZAVRO_Obter_Total_Troco, 14},
        {"Total_Itens_Vendidos", ZAVRO_Obter_Total_Itens_Vendidos, 10},
        {"Linhas_Impressas", ZAVRO_Obter_Linhas_Impressas, 10},
        {"Data_Hora_Jornada", ZAVRO_Obter_Data_Hora_Jornada, 15},
        {"Dados_Jornada", ZAVRO_Obter_Dados_Jornada, 70},
        {"Dados_Ultima_RZ", ZAVRO_Obter_Dados_Ultima_RZ, 1148},
        {"Estado_Memoria_Fiscal", ZAVRO_Obter_Estado_Memoria_Fiscal, 20},
        {"Estado_Cupom", ZAVRO_Obter_Estado_Cupom, 57},
        {"Numero_Ultimo_Item", ZAVRO_Obter_Numero_Ultimo_Item, 10},
        {"Informacao_Ultimo_Documento", ZAVRO_Obter_Informacao_Ultimo_Documento, 31},
        {"Operador", ZAVRO_Obter_Operador, 21},
        {"Tabela_Aliquotas", ZAVRO_Obter_Tabela_Aliquotas, 553},
        {"Tabela_NaoFiscais", ZAVRO_Obter_Tabela_NaoFiscais, 681},
    };
    return all;
}

}  // namespace

std::string storeAnswers() {
    std::string answers;
    for (const auto& query : queries()) {
        // A new buffer for each query keeps one answer from showing up in the next.
        Buffer buffer(query.size);
        const int32_t result = query.function(buffer.data());
        // The code is recorded, not checked: a GT query returning 0 starts its line "GT (0): ",
        // and a failing one still gets a line.
        answers += std::string(query.name) + " (" + std::to_string(result) + "): " + buffer.text() + "\n";
    }
    return answers;
}
