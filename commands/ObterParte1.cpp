// Menu group "ZAVRO_Obter", submenu "Parte 1": queries that show what the library wrote into a buffer.
#include "commands/OutputBuffer.h"
#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"
#include "status/StatusText.h"

// Asks the library for one piece of information per click and shows the answer in a message box. A
// local buffer of a length fixed for that query goes to the library, which writes into it in
// place; the status lands in Retorno, atualizaRetorno is given the command name, and only then is
// the text shown. The message appears whatever the status is, so an untouched buffer shows as
// blanks after the label. No answer is kept once the handler returns.
void TForm1::ZAVROObterDadosUsuario1Click() {
    OutputBuffer dados(50);
    Retorno = ZAVRO_Obter_Dados_Usuario(dados.data());
    atualizaRetorno(u"ZAVRO_Obter_Dados_Usuario");
    ShowMessage(QStringLiteral("Dados do usuário: ") + dados.text());
}

void TForm1::ZAVROObterTabelaAliquotas1Click() {
    // The library gets a pointer but no length, so the buffer has to be large enough beforehand:
    // 553 characters plus the NUL, 554 units in all. When copying a handler, set the length for
    // the new query.
    OutputBuffer tabela(553);
    Retorno = ZAVRO_Obter_Tabela_Aliquotas(tabela.data());
    atualizaRetorno(u"ZAVRO_Obter_Tabela_Aliquotas");
    // The table is shown as one undivided text; nothing here splits it into entries.
    ShowMessage(QStringLiteral("Tabela de alíquotas: ") + tabela.text());
}

void TForm1::ZAVROObterTotalJornada1Click() {
    // ZAVROTotalJornadaEX1Click uses the same 602 characters and the same two inputs, which makes
    // the two answers easy to compare.
    OutputBuffer total(602);
    // The two texts are inputs and the buffer comes last, as the place for the answer.
    Retorno = ZAVRO_Obter_Total_Jornada(u"T", u"15", total.data());
    atualizaRetorno(u"ZAVRO_Obter_Total_Jornada");
    ShowMessage(QStringLiteral("Total da Jornada: ") + total.text());
}

void TForm1::ZAVROObterTabelaPagamentos1Click() {
    // The longest buffer in this submenu, 881 characters plus the NUL.
    OutputBuffer tabela(881);
    Retorno = ZAVRO_Obter_Tabela_Pagamentos(tabela.data());
    atualizaRetorno(u"ZAVRO_Obter_Tabela_Pagamentos");
    ShowMessage(QStringLiteral("Tabela de pagamentos: ") + tabela.text());
}

void TForm1::ZAVROObterTabelaNaoFiscais1Click() {
    OutputBuffer tabela(681);
    Retorno = ZAVRO_Obter_Tabela_NaoFiscais(tabela.data());
    atualizaRetorno(u"ZAVRO_Obter_Tabela_NaoFiscais");
    ShowMessage(QStringLiteral("Tabela de Não Fiscais: ") + tabela.text());
}

void TForm1::ZAVROObterTabelaRelatoriosGerenciais1Click() {
    OutputBuffer tabela(421);
    Retorno = ZAVRO_Obter_Tabela_Relatorios_Gerenciais(tabela.data());
    atualizaRetorno(u"ZAVRO_Obter_Tabela_Relatorios_Gerenciais");
    ShowMessage(QStringLiteral("Tabela de Relatórios Gerenciais: ") + tabela.text());
}

void TForm1::ZAVROObterTotalCancelado1Click() {
    // Cancelled, rate, discount and surcharge totals all use 51 characters, while the gross total
    // uses 50 and the change total 14. The lengths belong to the individual queries, so do not
    // copy one across unchecked.
    OutputBuffer total(51);
    Retorno = ZAVRO_Obter_Total_Cancelado(total.data());
    atualizaRetorno(u"ZAVRO_Obter_Total_Cancelado");
    ShowMessage(QStringLiteral("Total cancelado: ") + total.text());
}

void TForm1::ZAVROObterTotalAliquotas1Click() {
    OutputBuffer total(51);
    Retorno = ZAVRO_Obter_Total_Aliquotas(total.data());
    atualizaRetorno(u"ZAVRO_Obter_Total_Aliquotas");
    ShowMessage(QStringLiteral("Total das alíquotas: ") + total.text());
}

void TForm1::ZAVROObterTotalBruto1Click() {
    OutputBuffer total(50);
    Retorno = ZAVRO_Obter_Total_Bruto(total.data());
    atualizaRetorno(u"ZAVRO_Obter_Total_Bruto");
    ShowMessage(QStringLiteral("Total Bruto: ") + total.text());
}

void TForm1::ZAVROObterTotalDescontos1Click() {
    OutputBuffer total(51);
    Retorno = ZAVRO_Obter_Total_Descontos(total.data());
    atualizaRetorno(u"ZAVRO_Obter_Total_Descontos");
    ShowMessage(QStringLiteral("Total de descontos: ") + total.text());
}

void TForm1::ZAVROObterTotalTroco1Click() {
    // Much shorter than the other totals: 14 characters plus the NUL.
    OutputBuffer total(14);
    Retorno = ZAVRO_Obter_Total_Troco(total.data());
    atualizaRetorno(u"ZAVRO_Obter_Total_Troco");
    ShowMessage(QStringLiteral("TotalTroco: ") + total.text());
}

void TForm1::ZAVROObterTotalAcrescimos1Click() {
    OutputBuffer total(51);
    Retorno = ZAVRO_Obter_Total_Acrescimos(total.data());
    atualizaRetorno(u"ZAVRO_Obter_Total_Acrescimos");
    ShowMessage(QStringLiteral("Total de acréscimos: ") + total.text());
}

void TForm1::ZAVROObterDadosImpressora1Click() {
    OutputBuffer dados(110);
    Retorno = ZAVRO_Obter_Dados_Impressora(dados.data());
    atualizaRetorno(u"ZAVRO_Obter_Dados_Impressora");
    // The text is built with an explicit length, so a NUL in the middle does not shorten the
    // QString.
    ShowMessage(QStringLiteral("Obter dados da impressora: ") + dados.text());
}

void TForm1::ZAVROObterClicheUsuario1Click() {
    // 160 characters, shown untrimmed, so text inside the answer keeps its offset.
    OutputBuffer cliche(160);
    Retorno = ZAVRO_Obter_Cliche_Usuario(cliche.data());
    atualizaRetorno(u"ZAVRO_Obter_Cliche_Usuario");
    ShowMessage(QStringLiteral("Clichê do usuário: ") + cliche.text());
}

void TForm1::ZAVROObterDataHoraJornada1Click() {
    // Date and time share one 15-character buffer, the same length that the clock query uses.
    OutputBuffer dataHora(15);
    Retorno = ZAVRO_Obter_Data_Hora_Jornada(dataHora.data());
    atualizaRetorno(u"ZAVRO_Obter_Data_Hora_Jornada");
    ShowMessage(QStringLiteral("Data e hora da jornada: ") + dataHora.text());
}

void TForm1::ZAVROObterNumeroECFLoja1Click() {
    // One buffer receives both numbers, and the message shows them together without separating
    // them.
    OutputBuffer numeros(10);
    Retorno = ZAVRO_Obter_Numero_ECF_Loja(numeros.data());
    atualizaRetorno(u"ZAVRO_Obter_Numero_ECF_Loja");
    ShowMessage(QStringLiteral("Número do ECF e da Loja: ") + numeros.text());
}

void TForm1::ZAVROObterHoraRelogio1Click() {
    OutputBuffer hora(15);
    Retorno = ZAVRO_Obter_Hora_Relogio(hora.data());
    atualizaRetorno(u"ZAVRO_Obter_Hora_Relogio");
    ShowMessage(QStringLiteral("Hora do relógio do ECF: ") + hora.text());
}

void TForm1::ZAVROObterSimboloMoeda1Click() {
    // The smallest buffer here: five characters plus the NUL, so blanks may surround a short
    // symbol in the message.
    OutputBuffer simbolo(5);
    Retorno = ZAVRO_Obter_Simbolo_Moeda(simbolo.data());
    atualizaRetorno(u"ZAVRO_Obter_Simbolo_Moeda");
    ShowMessage(QStringLiteral("Símbolo da moeda: ") + simbolo.text());
}

void TForm1::ZAVROObterCasasDecimais1Click() {
    OutputBuffer casas(10);
    Retorno = ZAVRO_Obter_Casas_Decimais(casas.data());
    atualizaRetorno(u"ZAVRO_Obter_Casas_Decimais");
    ShowMessage(QStringLiteral("Casas decimais: ") + casas.text());
}

void TForm1::ZAVROObterContadores1Click() {
    // All the counters arrive in a single text of up to 100 characters and are shown as they
    // stand.
    OutputBuffer contadores(100);
    Retorno = ZAVRO_Obter_Contadores(contadores.data());
    atualizaRetorno(u"ZAVRO_Obter_Contadores");
    ShowMessage(QStringLiteral("Contadores: ") + contadores.text());
}

// Shows the raw status text of its own query; the refresh then queries the status again to decode it.
void TForm1::ZAVROObterEstadoImpressora1Click() {
    // This type takes the place of OutputBuffer, so the handler states no length of its own. It is
    // used in the same way: data() for the call, text() for the message.
    EstadoImpressoraTexto estado;
    Retorno = ZAVRO_Obter_Estado_Impressora(estado.data());
    atualizaRetorno(u"ZAVRO_Obter_Estado_Impressora");
    ShowMessage(QStringLiteral("Estado da impressora: ") + estado.text());
}

void TForm1::ZAVROObterGT1Click() {
    // 20 characters, as for the receipt subtotals.
    OutputBuffer gt(20);
    Retorno = ZAVRO_Obter_GT(gt.data());
    atualizaRetorno(u"ZAVRO_Obter_GT");
    ShowMessage(QStringLiteral("GT: ") + gt.text());
}

void TForm1::ZAVROObterLinhasImpressas1Click() {
    // The line counts by document kind in "Parte 2" use this same length of 10.
    OutputBuffer linhas(10);
    Retorno = ZAVRO_Obter_Linhas_Impressas(linhas.data());
    atualizaRetorno(u"ZAVRO_Obter_Linhas_Impressas");
    ShowMessage(QStringLiteral("Linhas impressas: ") + linhas.text());
}
