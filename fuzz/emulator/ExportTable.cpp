#include "ExportTable.h"

#include <algorithm>
#include <tuple>

#include "UnitDeclaracoesZavro.h"

namespace fuzzing {
namespace {

template <typename... Args>
std::int32_t callWith(std::int32_t (*function)(Args...), CallArguments& arguments) {
    // A braced list builds the arguments left to right, in the order of the line's fields.
    std::tuple<Args...> values{arguments.next<Args>()...};
    return std::apply(function, values);
}

template <auto Function>
std::int32_t invoke(CallArguments& arguments) {
    return callWith(Function, arguments);
}

// Waiting for a file sleeps for real, up to ten minutes: an input would spend its time asleep
// and trip the fuzzer's timeout. A wait asked for is made no wait at all (a negative one is
// still refused); the rest of the call runs as given.
std::int32_t awaitFileWithoutWaiting(CallArguments& arguments) {
    const char16_t* name = arguments.next<const char16_t*>();
    const std::int32_t seconds = std::min(arguments.next<std::int32_t>(), 0);
    const std::int32_t pollSeconds = arguments.next<std::int32_t>();
    const std::int32_t removeFound = arguments.next<std::int32_t>();
    return ZAVRO_Sys_Aguardar_Arquivo(name, seconds, pollSeconds, removeFound);
}

#define ZAVRO_EXPORT(name)      \
    ExportEntry {               \
#name, &invoke < &name> \
    }

// The library's 148 functions, in the order the declarations list them.
constexpr ExportEntry kExports[] = {
    ZAVRO_EXPORT(ZAVRO_Serial_Abrir_Porta),
    ZAVRO_EXPORT(ZAVRO_Serial_Abrir_Fechar_Porta_CMD),
    ZAVRO_EXPORT(ZAVRO_Serial_Abrir_PortaAD),
    ZAVRO_EXPORT(ZAVRO_Serial_Abrir_PortaEx),
    ZAVRO_EXPORT(ZAVRO_Serial_Fechar_Porta),
    ZAVRO_EXPORT(ZAVRO_Serial_Obter_Estado_Com),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Abrir_Cupom),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Vender_Item),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Obter_SubTotal),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Pagamento),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Desconto_Acrescimo_Item),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Cancelar_Cupom),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Cancelar_Item),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Cancelar_Ultimo_Item),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Cancelar_Acrescimo_Desconto_Subtotal),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Cancelar_Item_Parcial),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Imprimir_Mensagem),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Configurar_Codigo_Barras_Mensagem),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Fechar_CupomEx),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Fechar_Cupom),
    ZAVRO_EXPORT(ZAVRO_Fiscal_Mensagem_Aplicacao),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Abrir_Comprovante),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Vender_Item),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Obter_SubTotal),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Desconto_Acrescimo_Item),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Desconto_Acrescimo_Subtotal),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Pagamento),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Cancelar_Item),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Cancelar_Ultimo_Item),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Item),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Subtotal),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Cancelar_Comprovante),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Fechar_Comprovante),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Abrir_CCD),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Imprimir_LinhaEX),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Imprimir_Linha),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Imprimir_15Linhas),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Fechar_CCD),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Cancelar_CCD),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Cancelar_Pagamento),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Nova_Parcela_CCD),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Nova_Via_CCD),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Reimprimir_CCD),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Sangria),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Fundo_Troco),
    ZAVRO_EXPORT(ZAVRO_NaoFiscal_Imprimir_Codigo_Barras),
    ZAVRO_EXPORT(ZAVRO_RelatorioFiscal_LeituraX),
    ZAVRO_EXPORT(ZAVRO_RelatorioFiscal_RZ),
    ZAVRO_EXPORT(ZAVRO_RelatorioFiscal_Leitura_MF),
    ZAVRO_EXPORT(ZAVRO_RelatorioFiscal_Salvar_LeituraX),
    ZAVRO_EXPORT(ZAVRO_RelatorioFiscal_Abrir_Dia),
    ZAVRO_EXPORT(ZAVRO_RelatorioFiscal_RZEx),
    ZAVRO_EXPORT(ZAVRO_Obter_Dados_Usuario),
    ZAVRO_EXPORT(ZAVRO_Obter_Tabela_Aliquotas),
    ZAVRO_EXPORT(ZAVRO_Obter_Total_Jornada),
    ZAVRO_EXPORT(ZAVRO_Obter_Tabela_Pagamentos),
    ZAVRO_EXPORT(ZAVRO_Obter_Tabela_NaoFiscais),
    ZAVRO_EXPORT(ZAVRO_Obter_Tabela_Relatorios_Gerenciais),
    ZAVRO_EXPORT(ZAVRO_Obter_Total_Cancelado),
    ZAVRO_EXPORT(ZAVRO_Obter_Total_Aliquotas),
    ZAVRO_EXPORT(ZAVRO_Obter_Total_Bruto),
    ZAVRO_EXPORT(ZAVRO_Obter_Total_Descontos),
    ZAVRO_EXPORT(ZAVRO_Obter_Total_Troco),
    ZAVRO_EXPORT(ZAVRO_Obter_Total_Acrescimos),
    ZAVRO_EXPORT(ZAVRO_Obter_Dados_Impressora),
    ZAVRO_EXPORT(ZAVRO_Obter_Cliche_Usuario),
    ZAVRO_EXPORT(ZAVRO_Obter_Data_Hora_Jornada),
    ZAVRO_EXPORT(ZAVRO_Obter_Numero_ECF_Loja),
    ZAVRO_EXPORT(ZAVRO_Obter_Hora_Relogio),
    ZAVRO_EXPORT(ZAVRO_Obter_Simbolo_Moeda),
    ZAVRO_EXPORT(ZAVRO_Obter_Casas_Decimais),
    ZAVRO_EXPORT(ZAVRO_Obter_Contadores),
    ZAVRO_EXPORT(ZAVRO_Obter_Estado_Impressora),
    ZAVRO_EXPORT(ZAVRO_Obter_GT),
    ZAVRO_EXPORT(ZAVRO_Obter_Linhas_Impressas),
    ZAVRO_EXPORT(ZAVRO_Obter_Linhas_Impressas_RG),
    ZAVRO_EXPORT(ZAVRO_Obter_Linhas_Impressas_CCD),
    ZAVRO_EXPORT(ZAVRO_Obter_Linhas_Impressas_Vendas),
    ZAVRO_EXPORT(ZAVRO_Obter_Linhas_Impressas_Pagamentos),
    ZAVRO_EXPORT(ZAVRO_Obter_Total_Itens_Vendidos),
    ZAVRO_EXPORT(ZAVRO_Obter_Estado_Memoria_Fiscal),
    ZAVRO_EXPORT(ZAVRO_Obter_Estado_MFD),
    ZAVRO_EXPORT(ZAVRO_Obter_Total_Leituras_X_Impressas),
    ZAVRO_EXPORT(ZAVRO_Obter_Dados_Jornada),
    ZAVRO_EXPORT(ZAVRO_Obter_Caracteres_Linha),
    ZAVRO_EXPORT(ZAVRO_Obter_Operador),
    ZAVRO_EXPORT(ZAVRO_Obter_Numero_Ultimo_Item),
    ZAVRO_EXPORT(ZAVRO_Obter_Informacao_Item),
    ZAVRO_EXPORT(ZAVRO_Obter_Estado_Cupom),
    ZAVRO_EXPORT(ZAVRO_Obter_Informacao_Ultimo_Documento),
    ZAVRO_EXPORT(ZAVRO_Obter_Estado_Corte_Papel),
    ZAVRO_EXPORT(ZAVRO_Obter_Estado_Horario_Verao),
    ZAVRO_EXPORT(ZAVRO_Obter_Venda_Bruta),
    ZAVRO_EXPORT(ZAVRO_Obter_Mensagem_Erro),
    ZAVRO_EXPORT(ZAVRO_Obter_Dados_MF_MFD),
    ZAVRO_EXPORT(ZAVRO_Obter_Versao_DLL),
    ZAVRO_EXPORT(ZAVRO_Obter_Total_JornadaEX),
    ZAVRO_EXPORT(ZAVRO_Obter_Dados_Ultima_RZ),
    ZAVRO_EXPORT(ZAVRO_Obter_Dados_Arquivos_MF_MFD),
    ZAVRO_EXPORT(ZAVRO_Separar_AtoCOTEPE),
    ZAVRO_EXPORT(ZAVRO_Salvar_Binario_MF),
    ZAVRO_EXPORT(ZAVRO_Obter_Arquivo_Binario_MFD),
    ZAVRO_EXPORT(ZAVRO_Config_Aliquota),
    ZAVRO_EXPORT(ZAVRO_Config_Relatorio_Gerencial),
    ZAVRO_EXPORT(ZAVRO_Config_Forma_Pagamento),
    ZAVRO_EXPORT(ZAVRO_Config_Totalizador_NaoFiscal),
    ZAVRO_EXPORT(ZAVRO_Config_Corte_Papel),
    ZAVRO_EXPORT(ZAVRO_Config_Horario_Verao),
    ZAVRO_EXPORT(ZAVRO_Config_Espaco_Entre_Documentos),
    ZAVRO_EXPORT(ZAVRO_Config_Espaco_Entre_Linhas),
    ZAVRO_EXPORT(ZAVRO_Config_Logotipo),
    ZAVRO_EXPORT(ZAVRO_Config_Habilita_Logotipo),
    ZAVRO_EXPORT(ZAVRO_Config_Operador),
    ZAVRO_EXPORT(ZAVRO_Config_OperadorEX),
    ZAVRO_EXPORT(ZAVRO_Config_Serial_Impressora),
    ZAVRO_EXPORT(ZAVRO_Config_Dados_Sintegra),
    ZAVRO_EXPORT(ZAVRO_Download_Segmentado_MFD),
    ZAVRO_EXPORT(ZAVRO_Cheque_Configurar_Moeda),
    ZAVRO_EXPORT(ZAVRO_Cheque_Configurar_Parametros1),
    ZAVRO_EXPORT(ZAVRO_Cheque_Configurar_Parametros2),
    ZAVRO_EXPORT(ZAVRO_Cheque_Imprimir),
    ZAVRO_EXPORT(ZAVRO_Cheque_ImprimirEX),
    ZAVRO_EXPORT(ZAVRO_Cheque_Preparar_Endosso),
    ZAVRO_EXPORT(ZAVRO_Endosso_Estacao_Cheque),
    ZAVRO_EXPORT(ZAVRO_Cheque_Imprimir_Endosso),
    ZAVRO_EXPORT(ZAVRO_Cheque_Ejetar_Endosso),
    ZAVRO_EXPORT(ZAVRO_Cheque_Cancelar_Impressao),
    ZAVRO_EXPORT(ZAVRO_Endosso_Estacao_ChequeEX),
    ZAVRO_EXPORT(ZAVRO_Cheque_Ler_MICR),
    ZAVRO_EXPORT(ZAVRO_Impressora_Abrir_Gaveta),
    ZAVRO_EXPORT(ZAVRO_Impressora_Avancar_Papel),
    ZAVRO_EXPORT(ZAVRO_Impressora_Cortar_Papel),
    ZAVRO_EXPORT(ZAVRO_Autenticar_Imprimir),
    ZAVRO_EXPORT(ZAVRO_Autenticar_Reimprimir),
    ZAVRO_EXPORT(ZAVRO_Sys_Informar_Handle_Janela),
    ZAVRO_EXPORT(ZAVRO_Sys_Atualizar_Janela),
    ExportEntry{"ZAVRO_Sys_Aguardar_Arquivo", &awaitFileWithoutWaiting},
    ZAVRO_EXPORT(ZAVRO_Sys_Bloquear_Entradas),
    ZAVRO_EXPORT(ZAVRO_Sys_Log),
    ZAVRO_EXPORT(ZAVRO_Display_Enviar_Texto),
    ZAVRO_EXPORT(ZAVRO_Display_Set_Cursor),
    ZAVRO_EXPORT(ZAVRO_Display_Apagar_Texto),
    ZAVRO_EXPORT(ZAVRO_Display_Configurar),
    ZAVRO_EXPORT(ZAVRO_Display_Inicializar),
};

#undef ZAVRO_EXPORT

}  // namespace

std::span<const ExportEntry> exportTable() {
    return kExports;
}

}  // namespace fuzzing
