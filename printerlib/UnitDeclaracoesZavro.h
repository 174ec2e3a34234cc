// Declarations of the printer library's 148 functions, bound by name when the
// program loads. Every function returns 0 on success, anything else on failure.
// Texts are NUL-terminated UTF-16, and so are the output buffers (char16_t*): N blanks and a
// NUL, written in place. The one exception is the status query ZAVRO_Obter_Estado_Impressora,
// whose buffer (char*) is single-byte: 20 Windows-1252 blanks and a NUL.
// Each output is described in a comment above its function: what the library writes there and,
// in brackets, the N blanks the program hands over. An int32_t* output arrives set to 0.
#pragma once

#include <cstdint>

extern "C" {

// Serial
int32_t ZAVRO_Serial_Abrir_Porta(int32_t speed, int32_t port);
int32_t ZAVRO_Serial_Abrir_Fechar_Porta_CMD(int32_t speed, int32_t port);
// Writes speedFound: speed found, left-aligned (8); portFound: port found, four digits (4).
int32_t ZAVRO_Serial_Abrir_PortaAD(char16_t* speedFound, char16_t* portFound);
int32_t ZAVRO_Serial_Abrir_PortaEx(void);
int32_t ZAVRO_Serial_Fechar_Porta(void);
int32_t ZAVRO_Serial_Obter_Estado_Com(void);

// Fiscal
int32_t ZAVRO_Fiscal_Abrir_Cupom(const char16_t* consumerId, const char16_t* name, const char16_t* address,
                                 const char16_t* complement, int32_t printConsumer);
int32_t ZAVRO_Fiscal_Vender_Item(const char16_t* code, const char16_t* description, const char16_t* quantity,
                                 int32_t quantityDecimals, const char16_t* unit, const char16_t* unitPrice,
                                 int32_t priceDecimals, const char16_t* taxId, int32_t truncate);
// Writes subtotalOut: amount due (20).
int32_t ZAVRO_Fiscal_Obter_SubTotal(char16_t* subtotalOut);
int32_t ZAVRO_Fiscal_Pagamento(const char16_t* method, const char16_t* amount, int32_t decimals,
                               const char16_t* description, const char16_t* extraDescription);
int32_t ZAVRO_Fiscal_Desconto_Acrescimo_Item(const char16_t* value, int32_t decimals, int32_t discount,
                                             int32_t percentage);
int32_t ZAVRO_Fiscal_Desconto_Acrescimo_Subtotal(const char16_t* value, int32_t decimals, int32_t discount,
                                                 int32_t percentage);
int32_t ZAVRO_Fiscal_Cancelar_Cupom(void);
int32_t ZAVRO_Fiscal_Cancelar_Item(const char16_t* item);
int32_t ZAVRO_Fiscal_Cancelar_Ultimo_Item(void);
int32_t ZAVRO_Fiscal_Cancelar_Desconto_Acrescimo_Item(int32_t discount);
int32_t ZAVRO_Fiscal_Cancelar_Acrescimo_Desconto_Subtotal(int32_t discount);
int32_t ZAVRO_Fiscal_Cancelar_Item_Parcial(const char16_t* item, const char16_t* quantity, int32_t decimals);
int32_t ZAVRO_Fiscal_Imprimir_Mensagem(const char16_t* line1, const char16_t* line2, const char16_t* line3,
                                       const char16_t* line4, const char16_t* line5, const char16_t* line6,
                                       const char16_t* line7, const char16_t* line8);
int32_t ZAVRO_Fiscal_Configurar_Codigo_Barras_Mensagem(int32_t symbology, int32_t moduleWidth, int32_t height,
                                                       int32_t textPosition, int32_t textFont,
                                                       int32_t enabled);
// Writes totalOut: receipt total (20).
int32_t ZAVRO_Fiscal_Fechar_CupomEx(char16_t* totalOut);
int32_t ZAVRO_Fiscal_Fechar_Cupom(int32_t cutPaper, int32_t feedLines);
int32_t ZAVRO_Fiscal_Mensagem_Aplicacao(const char16_t* program, const char16_t* version);

// NaoFiscal
int32_t ZAVRO_NaoFiscal_Abrir_Comprovante(const char16_t* consumerId, const char16_t* name,
                                          const char16_t* address, const char16_t* complement,
                                          int32_t printConsumer);
int32_t ZAVRO_NaoFiscal_Vender_Item(const char16_t* totalizer, const char16_t* value, int32_t decimals);
// Writes subtotalOut: amount due (20).
int32_t ZAVRO_NaoFiscal_Obter_SubTotal(char16_t* subtotalOut);
int32_t ZAVRO_NaoFiscal_Desconto_Acrescimo_Item(const char16_t* value, int32_t decimals, int32_t discount,
                                                int32_t percentage);
int32_t ZAVRO_NaoFiscal_Desconto_Acrescimo_Subtotal(const char16_t* value, int32_t decimals, int32_t discount,
                                                    int32_t percentage);
int32_t ZAVRO_NaoFiscal_Pagamento(const char16_t* method, const char16_t* amount, int32_t decimals,
                                  const char16_t* description, const char16_t* extraDescription);
int32_t ZAVRO_NaoFiscal_Cancelar_Item(const char16_t* item);
int32_t ZAVRO_NaoFiscal_Cancelar_Ultimo_Item(void);
int32_t ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Item(int32_t discount);
int32_t ZAVRO_NaoFiscal_Cancelar_Desconto_Acrescimo_Subtotal(int32_t discount);
int32_t ZAVRO_NaoFiscal_Cancelar_Comprovante(void);
int32_t ZAVRO_NaoFiscal_Fechar_Comprovante(int32_t cutPaper);
int32_t ZAVRO_NaoFiscal_Abrir_CCD(const char16_t* method, const char16_t* value, int32_t decimals,
                                  const char16_t* instalments);
int32_t ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(const char16_t* report);
int32_t ZAVRO_NaoFiscal_Imprimir_LinhaEX(const char16_t* text);
int32_t ZAVRO_NaoFiscal_Imprimir_Linha(const char16_t* text);
int32_t ZAVRO_NaoFiscal_Imprimir_15Linhas(const char16_t* line1, const char16_t* line2, const char16_t* line3,
                                          const char16_t* line4, const char16_t* line5, const char16_t* line6,
                                          const char16_t* line7, const char16_t* line8, const char16_t* line9,
                                          const char16_t* line10, const char16_t* line11,
                                          const char16_t* line12, const char16_t* line13,
                                          const char16_t* line14, const char16_t* line15);
int32_t ZAVRO_NaoFiscal_Fechar_CCD(int32_t cutPaper);
int32_t ZAVRO_NaoFiscal_Fechar_Relatorio_Gerencial(int32_t cutPaper);
int32_t ZAVRO_NaoFiscal_Cancelar_CCD(const char16_t* method, const char16_t* value, int32_t decimals,
                                     const char16_t* instalments, const char16_t* voucherCoo);
int32_t ZAVRO_NaoFiscal_Cancelar_Pagamento(const char16_t* fromMethod, const char16_t* toMethod,
                                           const char16_t* amount, int32_t decimals);
int32_t ZAVRO_NaoFiscal_Nova_Parcela_CCD(void);
int32_t ZAVRO_NaoFiscal_Nova_Via_CCD(void);
int32_t ZAVRO_NaoFiscal_Reimprimir_CCD(void);
int32_t ZAVRO_NaoFiscal_Sangria(const char16_t* value, int32_t decimals);
int32_t ZAVRO_NaoFiscal_Fundo_Troco(const char16_t* value, int32_t decimals);
int32_t ZAVRO_NaoFiscal_Imprimir_Codigo_Barras(int32_t symbology, int32_t height, int32_t moduleWidth,
                                               int32_t textPosition, int32_t font, const char16_t* data);

// RelatorioFiscal
int32_t ZAVRO_RelatorioFiscal_LeituraX(void);
// Writes numberOut: number of the reduction (20).
int32_t ZAVRO_RelatorioFiscal_RZ(int32_t adjustClock, int32_t daylightSaving, int32_t printMode,
                                 char16_t* numberOut);
// Writes dataOut: the reading's lines (bufferSize); sizeOut: characters written.
int32_t ZAVRO_RelatorioFiscal_Leitura_MF(const char16_t* first, const char16_t* last, int32_t mode,
                                         char16_t* dataOut, const char16_t* fileName, int32_t* sizeOut,
                                         int32_t bufferSize);
int32_t ZAVRO_RelatorioFiscal_Salvar_LeituraX(const char16_t* fileName);
int32_t ZAVRO_RelatorioFiscal_Abrir_Dia(void);
int32_t ZAVRO_RelatorioFiscal_RZEx(int32_t printMode);

// Obter, Parte 1
// Writes owner data: CNPJ, IE, user number (50).
int32_t ZAVRO_Obter_Dados_Usuario(char16_t* ownerData);
// Writes tax-rate table (553).
int32_t ZAVRO_Obter_Tabela_Aliquotas(char16_t* rateTable);
// Writes the day's net sales per rate (602).
int32_t ZAVRO_Obter_Total_Jornada(const char16_t* kind, const char16_t* count, char16_t* totals);
// Writes payment-method table (881).
int32_t ZAVRO_Obter_Tabela_Pagamentos(char16_t* methodTable);
// Writes non-fiscal totalizer table (681).
int32_t ZAVRO_Obter_Tabela_NaoFiscais(char16_t* totalizerTable);
// Writes management-report table (421).
int32_t ZAVRO_Obter_Tabela_Relatorios_Gerenciais(char16_t* reportTable);
// Writes the day's cancellations (51).
int32_t ZAVRO_Obter_Total_Cancelado(char16_t* total);
// Writes the day's net sales over all rates (51).
int32_t ZAVRO_Obter_Total_Aliquotas(char16_t* total);
// Writes the day's gross sales (50).
int32_t ZAVRO_Obter_Total_Bruto(char16_t* total);
// Writes the day's discounts (51).
int32_t ZAVRO_Obter_Total_Descontos(char16_t* total);
// Writes the day's change given (14).
int32_t ZAVRO_Obter_Total_Troco(char16_t* total);
// Writes the day's surcharges (51).
int32_t ZAVRO_Obter_Total_Acrescimos(char16_t* total);
// Writes make, model, firmware, serial (110).
int32_t ZAVRO_Obter_Dados_Impressora(char16_t* printerData);
// Writes cliché lines (160).
int32_t ZAVRO_Obter_Cliche_Usuario(char16_t* cliche);
// Writes when the day opened, DDMMYYYYHHMMSS (15).
int32_t ZAVRO_Obter_Data_Hora_Jornada(char16_t* dayOpened);
// Writes printer and store numbers (10).
int32_t ZAVRO_Obter_Numero_ECF_Loja(char16_t* numbers);
// Writes clock, DDMMYYYYHHMMSS (15).
int32_t ZAVRO_Obter_Hora_Relogio(char16_t* clock);
// Writes currency symbol (5).
int32_t ZAVRO_Obter_Simbolo_Moeda(char16_t* symbol);
// Writes decimals of quantity and price (10).
int32_t ZAVRO_Obter_Casas_Decimais(char16_t* decimals);
// Writes document counters (100).
int32_t ZAVRO_Obter_Contadores(char16_t* counters);
// Writes the status text: parameters, field in error and four hexadecimal words (20).
int32_t ZAVRO_Obter_Estado_Impressora(char* statusText);
// Writes grand total (20).
int32_t ZAVRO_Obter_GT(char16_t* grandTotal);
// Writes lines printed today (10).
int32_t ZAVRO_Obter_Linhas_Impressas(char16_t* lines);

// Obter, Parte 2
// Writes report lines printed today (10).
int32_t ZAVRO_Obter_Linhas_Impressas_RG(char16_t* lines);
// Writes voucher lines printed today (10).
int32_t ZAVRO_Obter_Linhas_Impressas_CCD(char16_t* lines);
// Writes item lines printed today (10).
int32_t ZAVRO_Obter_Linhas_Impressas_Vendas(char16_t* lines);
// Writes payment lines printed today (10).
int32_t ZAVRO_Obter_Linhas_Impressas_Pagamentos(char16_t* lines);
// Writes items sold today (10).
int32_t ZAVRO_Obter_Total_Itens_Vendidos(char16_t* items);
// Writes fiscal-memory state (20).
int32_t ZAVRO_Obter_Estado_Memoria_Fiscal(char16_t* state);
// Writes journal state (20).
int32_t ZAVRO_Obter_Estado_MFD(char16_t* state);
// Writes X readings printed (10).
int32_t ZAVRO_Obter_Total_Leituras_X_Impressas(char16_t* readings);
// Writes the day: open, since, reduction number, sales (70).
int32_t ZAVRO_Obter_Dados_Jornada(char16_t* dayData);
// Writes columns per line (10).
int32_t ZAVRO_Obter_Caracteres_Linha(char16_t* columns);
// Writes operator's name (21).
int32_t ZAVRO_Obter_Operador(char16_t* operatorName);
// Writes number of the last item (10).
int32_t ZAVRO_Obter_Numero_Ultimo_Item(char16_t* itemNumber);
// Writes the item's data (80).
int32_t ZAVRO_Obter_Informacao_Item(const char16_t* item, char16_t* itemData);
// Writes open document and its totals (57).
int32_t ZAVRO_Obter_Estado_Cupom(char16_t* receiptState);
// Writes kind, COO and time of the last document (31).
int32_t ZAVRO_Obter_Informacao_Ultimo_Documento(char16_t* documentData);
// Writes flag: 1 when the paper cut is on, else 0.
int32_t ZAVRO_Obter_Estado_Corte_Papel(int32_t* flag);
// Writes flag: 1 when daylight saving is on, else 0.
int32_t ZAVRO_Obter_Estado_Horario_Verao(int32_t* flag);
// Writes currentOut: today's gross sales (15); previousOut: gross sales of the last reduction (15).
int32_t ZAVRO_Obter_Venda_Bruta(char16_t* currentOut, char16_t* previousOut);
// Writes the code's execution-status text (100).
int32_t ZAVRO_Obter_Mensagem_Erro(const char16_t* code, char16_t* message);
int32_t ZAVRO_Obter_Dados_MF_MFD(const char16_t* first, const char16_t* last, int32_t kind, int32_t user,
                                 int32_t format, int32_t types, const char16_t* folderName);
// Writes library version (10).
int32_t ZAVRO_Obter_Versao_DLL(char16_t* version);
// Writes the day's net sales per kind and rate (602).
int32_t ZAVRO_Obter_Total_JornadaEX(const char16_t* kind, const char16_t* count, char16_t* totals);
// Writes the last reduction's record (1148).
int32_t ZAVRO_Obter_Dados_Ultima_RZ(char16_t* reductionData);
int32_t ZAVRO_Obter_Dados_Arquivos_MF_MFD(const char16_t* first, const char16_t* last, int32_t kind,
                                          int32_t user, int32_t format, int32_t types,
                                          const char16_t* folderName, const char16_t* memoryFile,
                                          const char16_t* journalFile);
int32_t ZAVRO_Separar_AtoCOTEPE(const char16_t* fileName);
int32_t ZAVRO_Salvar_Binario_MF(const char16_t* fileName);
int32_t ZAVRO_Obter_Arquivo_Binario_MFD(const char16_t* fileName);

// Config
int32_t ZAVRO_Config_Aliquota(const char16_t* rate, int32_t service);
int32_t ZAVRO_Config_Relatorio_Gerencial(const char16_t* name);
int32_t ZAVRO_Config_Forma_Pagamento(int32_t allowsVoucher, const char16_t* index,
                                     const char16_t* description);
// Writes indexOut: the totalizer's number.
int32_t ZAVRO_Config_Totalizador_NaoFiscal(const char16_t* name, int32_t* indexOut);
int32_t ZAVRO_Config_Corte_Papel(int32_t enabled);
int32_t ZAVRO_Config_Horario_Verao(void);
int32_t ZAVRO_Config_Espaco_Entre_Documentos(const char16_t* lines);
int32_t ZAVRO_Config_Espaco_Entre_Linhas(const char16_t* dots);
int32_t ZAVRO_Config_Logotipo(const char16_t* hex, int32_t length, const char16_t* quality);
int32_t ZAVRO_Config_Habilita_Logotipo(int32_t enabled);
int32_t ZAVRO_Config_Operador(const char16_t* name);
int32_t ZAVRO_Config_OperadorEX(const char16_t* name, int32_t cashDesk);
int32_t ZAVRO_Config_Serial_Impressora(const char16_t* speed);
int32_t ZAVRO_Config_Dados_Sintegra(const char16_t* name, const char16_t* street, const char16_t* number,
                                    const char16_t* complement, const char16_t* district,
                                    const char16_t* city, const char16_t* postalCode, const char16_t* state,
                                    const char16_t* phone, const char16_t* fax, const char16_t* contact);
int32_t ZAVRO_Download_Segmentado_MFD(int32_t segment);

// Cheque
int32_t ZAVRO_Cheque_Configurar_Moeda(const char16_t* singular, const char16_t* plural);
int32_t ZAVRO_Cheque_Configurar_Parametros1(const char16_t* bank, const char16_t* position1,
                                            const char16_t* position2, const char16_t* position3,
                                            const char16_t* position4, const char16_t* position5,
                                            const char16_t* position6);
int32_t ZAVRO_Cheque_Configurar_Parametros2(const char16_t* bank, const char16_t* position1,
                                            const char16_t* position2, const char16_t* position3,
                                            const char16_t* position4, const char16_t* position5,
                                            const char16_t* position6, const char16_t* position7,
                                            const char16_t* position8, const char16_t* position9);
int32_t ZAVRO_Cheque_Imprimir(const char16_t* bank, const char16_t* value, int32_t decimals,
                              const char16_t* payee, const char16_t* city, const char16_t* date,
                              const char16_t* note);
int32_t ZAVRO_Cheque_ImprimirEX(const char16_t* bank, const char16_t* value, int32_t decimals,
                                const char16_t* payee, const char16_t* city, const char16_t* date,
                                const char16_t* note);
int32_t ZAVRO_Cheque_Preparar_Endosso(void);
int32_t ZAVRO_Endosso_Estacao_Cheque(const char16_t* line, const char16_t* column, int32_t orientation);
int32_t ZAVRO_Cheque_Imprimir_Endosso(const char16_t* text);
int32_t ZAVRO_Cheque_Ejetar_Endosso(void);
int32_t ZAVRO_Cheque_Cancelar_Impressao(void);
int32_t ZAVRO_Endosso_Estacao_ChequeEX(const char16_t* line, const char16_t* column, int32_t orientation,
                                       const char16_t* text);
// Writes the cheque's CMC-7 line (257).
int32_t ZAVRO_Cheque_Ler_MICR(char16_t* micrLine);

// Impressora, Autenticar, Sys, Display
int32_t ZAVRO_Impressora_Abrir_Gaveta(void);
int32_t ZAVRO_Impressora_Avancar_Papel(int32_t lines);
int32_t ZAVRO_Impressora_Cortar_Papel(void);
int32_t ZAVRO_Autenticar_Imprimir(const char16_t* text);
int32_t ZAVRO_Autenticar_Reimprimir(void);
int32_t ZAVRO_Sys_Informar_Handle_Janela(intptr_t window);
int32_t ZAVRO_Sys_Atualizar_Janela(void);
int32_t ZAVRO_Sys_Aguardar_Arquivo(const char16_t* name, int32_t seconds, int32_t pollSeconds,
                                   int32_t removeFound);
int32_t ZAVRO_Sys_Bloquear_Entradas(int32_t block);
int32_t ZAVRO_Sys_Log(const char16_t* folderName, int32_t enabled);
int32_t ZAVRO_Display_Enviar_Texto(const char16_t* text);
int32_t ZAVRO_Display_Set_Cursor(int32_t row, int32_t column, int32_t style);
int32_t ZAVRO_Display_Apagar_Texto(int32_t which);
int32_t ZAVRO_Display_Configurar(int32_t brightness, int32_t cursorVisible, int32_t cursorBlinks);
int32_t ZAVRO_Display_Inicializar(int32_t on);

}  // extern "C"
