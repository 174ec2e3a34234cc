// Declarations of the printer library's 148 functions, bound by name when the
// program loads. Every function returns 0 on success, anything else on failure.
// Texts are NUL-terminated UTF-16, and so are the output buffers (char16_t*): N blanks and a
// NUL, written in place. The one exception is the status query ZAVRO_Obter_Estado_Impressora,
// whose buffer (char*) is single-byte: 20 Windows-1252 blanks and a NUL.
#pragma once

#include <cstdint>

extern "C" {

// Serial
int32_t ZAVRO_Serial_Abrir_Porta(int32_t, int32_t);
int32_t ZAVRO_Serial_Abrir_Fechar_Porta_CMD(int32_t, int32_t);
int32_t ZAVRO_Serial_Abrir_PortaAD(char16_t*, char16_t*);
int32_t ZAVRO_Serial_Abrir_PortaEx(void);
int32_t ZAVRO_Serial_Fechar_Porta(void);
int32_t ZAVRO_Serial_Obter_Estado_Com(void);

// Fiscal
int32_t ZAVRO_Fiscal_Abrir_Cupom(const char16_t*, const char16_t*, const char16_t*, const char16_t*, int32_t);
int32_t ZAVRO_Fiscal_Vender_Item(const char16_t*, const char16_t*, const char16_t*, int32_t, const char16_t*,
                                 const char16_t*, int32_t, const char16_t*, int32_t);
int32_t ZAVRO_Fiscal_Obter_SubTotal(char16_t*);
int32_t ZAVRO_Fiscal_Pagamento(const char16_t*, const char16_t*, int32_t, const char16_t*, const char16_t*);
int32_t ZAVRO_Fiscal_Desconto_Acrescimo_Item(const char16_t*, int32_t, int32_t, int32_t);
int32_t ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(const char16_t*, int32_t, int32_t, int32_t);
int32_t ZAVRO_Fiscal_Cancelar_Cupom(void);
int32_t ZAVRO_Fiscal_Cancelar_Item(const char16_t*);
int32_t ZAVRO_Fiscal_Cancelar_Ultimo_Item(void);
int32_t ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item(int32_t);
int32_t ZAVRO_Fiscal_Cancelar_Acrescimo_Desconto_Subtotal(int32_t);
int32_t ZAVRO_Fiscal_Cancelar_Item_Parcial(const char16_t*, const char16_t*, int32_t);
int32_t ZAVRO_Fiscal_Imprimir_Mensagem(const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                       const char16_t*, const char16_t*, const char16_t*, const char16_t*);
int32_t ZAVRO_Fiscal_Configurar_Codigo_Barras_Mensagem(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
int32_t ZAVRO_Fiscal_Fechar_CupomEx(char16_t*);
int32_t ZAVRO_Fiscal_Fechar_Cupom(int32_t, int32_t);
int32_t ZAVRO_Fiscal_Mensagem_Aplicacao(const char16_t*, const char16_t*);

// NaoFiscal
int32_t ZAVRO_NaoFiscal_Abrir_Comprovante(const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                          int32_t);
int32_t ZAVRO_NaoFiscal_Vender_Item(const char16_t*, const char16_t*, int32_t);
int32_t ZAVRO_NaoFiscal_Obter_SubTotal(char16_t*);
int32_t ZAVRO_NaoFiscal_Desconto_Acrescimo_Item(const char16_t*, int32_t, int32_t, int32_t);
int32_t ZAVRO_NaoFiscal_Desconto_Acrescimo_Subtotal(const char16_t*, int32_t, int32_t, int32_t);
int32_t ZAVRO_NaoFiscal_Pagamento(const char16_t*, const char16_t*, int32_t, const char16_t*,
                                  const char16_t*);
int32_t ZAVRO_NaoFiscal_Cancelar_Item(const char16_t*);
int32_t ZAVRO_NaoFiscal_Cancelar_Ultimo_Item(void);
int32_t ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Item(int32_t);
int32_t ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Subtotal(int32_t);
int32_t ZAVRO_NaoFiscal_Cancelar_Comprovante(void);
int32_t ZAVRO_NaoFiscal_Fechar_Comprovante(int32_t);
int32_t ZAVRO_NaoFiscal_Abrir_CCD(const char16_t*, const char16_t*, int32_t, const char16_t*);
int32_t ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(const char16_t*);
int32_t ZAVRO_NaoFiscal_Imprimir_LinhaEX(const char16_t*);
int32_t ZAVRO_NaoFiscal_Imprimir_Linha(const char16_t*);
int32_t ZAVRO_NaoFiscal_Imprimir_15Linhas(const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                          const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                          const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                          const char16_t*, const char16_t*, const char16_t*);
int32_t ZAVRO_NaoFiscal_Fechar_CCD(int32_t);
int32_t ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(int32_t);
int32_t ZAVRO_NaoFiscal_Cancelar_CCD(const char16_t*, const char16_t*, int32_t, const char16_t*,
                                     const char16_t*);
int32_t ZAVRO_NaoFiscal_Cancelar_Pagamento(const char16_t*, const char16_t*, const char16_t*, int32_t);
int32_t ZAVRO_NaoFiscal_Nova_Parcela_CCD(void);
int32_t ZAVRO_NaoFiscal_Nova_Via_CCD(void);
int32_t ZAVRO_NaoFiscal_Reimprimir_CCD(void);
int32_t ZAVRO_NaoFiscal_Sangria(const char16_t*, int32_t);
int32_t ZAVRO_NaoFiscal_Fundo_Troco(const char16_t*, int32_t);
int32_t ZAVRO_NaoFiscal_Imprimir_Codigo_Barras(int32_t, int32_t, int32_t, int32_t, int32_t, const char16_t*);

// RelatorioFiscal
int32_t ZAVRO_RelatorioFiscal_LeituraX(void);
int32_t ZAVRO_RelatorioFiscal_RZ(int32_t, int32_t, int32_t, char16_t*);
int32_t ZAVRO_RelatorioFiscal_Leitura_MF(const char16_t*, const char16_t*, int32_t, char16_t*,
                                         const char16_t*, int32_t*, int32_t);
int32_t ZAVRO_RelatorioFiscal_Salvar_LeituraX(const char16_t*);
int32_t ZAVRO_RelatorioFiscal_Abrir_Dia(void);
int32_t ZAVRO_RelatorioFiscal_RZEx(int32_t);

// Obter, Parte 1
int32_t ZAVRO_Obter_Dados_Usuario(char16_t*);
int32_t ZAVRO_Obter_Tabela_Aliquotas(char16_t*);
int32_t ZAVRO_Obter_Total_Jornada(const char16_t*, const char16_t*, char16_t*);
int32_t ZAVRO_Obter_Tabela_Pagamentos(char16_t*);
int32_t ZAVRO_Obter_Tabela_NaoFiscais(char16_t*);
int32_t ZAVRO_Obter_Tabela_Relatorios_Gerenciais(char16_t*);
int32_t ZAVRO_Obter_Total_Cancelado(char16_t*);
int32_t ZAVRO_Obter_Total_Aliquotas(char16_t*);
int32_t ZAVRO_Obter_Total_Bruto(char16_t*);
int32_t ZAVRO_Obter_Total_Descontos(char16_t*);
int32_t ZAVRO_Obter_Total_Troco(char16_t*);
int32_t ZAVRO_Obter_Total_Acrescimos(char16_t*);
int32_t ZAVRO_Obter_Dados_Impressora(char16_t*);
int32_t ZAVRO_Obter_Cliche_Usuario(char16_t*);
int32_t ZAVRO_Obter_Data_Hora_Jornada(char16_t*);
int32_t ZAVRO_Obter_Numero_ECF_Loja(char16_t*);
int32_t ZAVRO_Obter_Hora_Relogio(char16_t*);
int32_t ZAVRO_Obter_Simbolo_Moeda(char16_t*);
int32_t ZAVRO_Obter_Casas_Decimais(char16_t*);
int32_t ZAVRO_Obter_Contadores(char16_t*);
int32_t ZAVRO_Obter_Estado_Impressora(char*);
int32_t ZAVRO_Obter_GT(char16_t*);
int32_t ZAVRO_Obter_Linhas_Impressas(char16_t*);

// Obter, Parte 2
int32_t ZAVRO_Obter_Linhas_Impressas_RG(char16_t*);
int32_t ZAVRO_Obter_Linhas_Impressas_CCD(char16_t*);
int32_t ZAVRO_Obter_Linhas_Impressas_Vendas(char16_t*);
int32_t ZAVRO_Obter_Linhas_Impressas_Pagamentos(char16_t*);
int32_t ZAVRO_Obter_Total_Itens_Vendidos(char16_t*);
int32_t ZAVRO_Obter_Estado_Memoria_Fiscal(char16_t*);
int32_t ZAVRO_Obter_Estado_MFD(char16_t*);
int32_t ZAVRO_Obter_Total_Leituras_X_Impressas(char16_t*);
int32_t ZAVRO_Obter_Dados_Jornada(char16_t*);
int32_t ZAVRO_Obter_Caracteres_Linha(char16_t*);
int32_t ZAVRO_Obter_Operador(char16_t*);
int32_t ZAVRO_Obter_Numero_Ultimo_Item(char16_t*);
int32_t ZAVRO_Obter_Informacao_Item(const char16_t*, char16_t*);
int32_t ZAVRO_Obter_Estado_Cupom(char16_t*);
int32_t ZAVRO_Obter_Informacao_Ultimo_Documento(char16_t*);
int32_t ZAVRO_Obter_Estado_Corte_Papel(int32_t*);
int32_t ZAVRO_Obter_Estado_Horario_Verao(int32_t*);
int32_t ZAVRO_Obter_Venda_Bruta(char16_t*, char16_t*);
int32_t ZAVRO_Obter_Mensagem_Erro(const char16_t*, char16_t*);
int32_t ZAVRO_Obter_Dados_MF_MFD(const char16_t*, const char16_t*, int32_t, int32_t, int32_t, int32_t,
                                 const char16_t*);
int32_t ZAVRO_Obter_Versao_DLL(char16_t*);
int32_t ZAVRO_Obter_Total_JornadaEX(const char16_t*, const char16_t*, char16_t*);
int32_t ZAVRO_Obter_Dados_Ultima_RZ(char16_t*);
int32_t ZAVRO_Obter_Dados_Arquivos_MF_MFD(const char16_t*, const char16_t*, int32_t, int32_t, int32_t,
                                          int32_t, const char16_t*, const char16_t*, const char16_t*);
int32_t ZAVRO_Separar_AtoCOTEPE(const char16_t*);
int32_t ZAVRO_Salvar_Binario_MF(const char16_t*);
int32_t ZAVRO_Obter_Arquivo_Binario_MFD(const char16_t*);

// Config
int32_t ZAVRO_Config_Aliquota(const char16_t*, int32_t);
int32_t ZAVRO_Config_Relatorio_Gerencial(const char16_t*);
int32_t ZAVRO_Config_Forma_Pagamento(int32_t, const char16_t*, const char16_t*);
int32_t ZAVRO_Config_Totalizador_NaoFiscal(const char16_t*, int32_t*);
int32_t ZAVRO_Config_Corte_Papel(int32_t);
int32_t ZAVRO_Config_Horario_Verao(void);
int32_t ZAVRO_Config_Espaco_Entre_Documentos(const char16_t*);
int32_t ZAVRO_Config_Espaco_Entre_Linhas(const char16_t*);
int32_t ZAVRO_Config_Logotipo(const char16_t*, int32_t, const char16_t*);
int32_t ZAVRO_Config_Habilita_Logotipo(int32_t);
int32_t ZAVRO_Config_Operador(const char16_t*);
int32_t ZAVRO_Config_OperadorEX(const char16_t*, int32_t);
int32_t ZAVRO_Config_Serial_Impressora(const char16_t*);
int32_t ZAVRO_Config_Dados_Sintegra(const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                    const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                                    const char16_t*, const char16_t*, const char16_t*);
int32_t ZAVRO_Download_Segmentado_MFD(int32_t);

// Cheque
int32_t ZAVRO_Cheque_Configurar_Moeda(const char16_t*, const char16_t*);
int32_t ZAVRO_Cheque_Configurar_Parametros1(const char16_t*, const char16_t*, const char16_t*,
                                            const char16_t*, const char16_t*, const char16_t*,
                                            const char16_t*);
int32_t ZAVRO_Cheque_Configurar_Parametros2(const char16_t*, const char16_t*, const char16_t*,
                                            const char16_t*, const char16_t*, const char16_t*,
                                            const char16_t*, const char16_t*, const char16_t*,
                                            const char16_t*);
int32_t ZAVRO_Cheque_Imprimir(const char16_t*, const char16_t*, int32_t, const char16_t*, const char16_t*,
                              const char16_t*, const char16_t*);
int32_t ZAVRO_Cheque_ImprimirEX(const char16_t*, const char16_t*, int32_t, const char16_t*, const char16_t*,
                                const char16_t*, const char16_t*);
int32_t ZAVRO_Cheque_Preparar_Endosso(void);
int32_t ZAVRO_Endosso_Estacao_Cheque(const char16_t*, const char16_t*, int32_t);
int32_t ZAVRO_Cheque_Imprimir_Endosso(const char16_t*);
int32_t ZAVRO_Cheque_Ejetar_Endosso(void);
int32_t ZAVRO_Cheque_Cancelar_Impressao(void);
int32_t ZAVRO_Endosso_Estacao_ChequeEX(const char16_t*, const char16_t*, int32_t, const char16_t*);
int32_t ZAVRO_Cheque_Ler_MICR(char16_t*);

// Impressora, Autenticar, Sys, Display
int32_t ZAVRO_Impressora_Abrir_Gaveta(void);
int32_t ZAVRO_Impressora_Avancar_Papel(int32_t);
int32_t ZAVRO_Impressora_Cortar_Papel(void);
int32_t ZAVRO_Autenticar_Imprimir(const char16_t*);
int32_t ZAVRO_Autenticar_Reimprimir(void);
int32_t ZAVRO_Sys_Informar_Handle_Janela(intptr_t);
int32_t ZAVRO_Sys_Atualizar_Janela(void);
int32_t ZAVRO_Sys_Aguardar_Arquivo(const char16_t*, int32_t, int32_t, int32_t);
int32_t ZAVRO_Sys_Bloquear_Entradas(int32_t);
int32_t ZAVRO_Sys_Log(const char16_t*, int32_t);
int32_t ZAVRO_Display_Enviar_Texto(const char16_t*);
int32_t ZAVRO_Display_Set_Cursor(int32_t, int32_t, int32_t);
int32_t ZAVRO_Display_Apagar_Texto(int32_t);
int32_t ZAVRO_Display_Configurar(int32_t, int32_t, int32_t);
int32_t ZAVRO_Display_Inicializar(int32_t);

}  // extern "C"
