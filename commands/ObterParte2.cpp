// Menu group "ZAVRO_Obter", submenu "Parte 2": more queries, two yes/no settings and the file extractions.
#include <cstdint>

#include "commands/OutputBuffer.h"
#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

namespace {

// The library may write a single byte through the flag pointer, so only the first byte counts.
bool firstByteIsOne(const std::int32_t& flag) {
    // Reading an object through unsigned char is allowed by the language, and the first byte is
    // the one at the lowest address. On a little-endian machine such as x86, 1 is stored as 01 00
    // 00 00 and gives true, 256 as 00 01 00 00 gives false, and 257 as 01 01 00 00 gives true
    // again. A comparison of the whole integer would treat 257 differently.
    return *reinterpret_cast<const unsigned char*>(&flag) == 1;
}

}  // namespace

void TForm1::ZAVROObterLinhasImpressasRG1Click() {
    // The queries with a text answer follow one order: buffer, library call, status, message. The
    // buffer is sized before the call because the library is given only its address; here that
    // means 10 characters plus the NUL.
    OutputBuffer linhas(10);
    Retorno = ZAVRO_Obter_Linhas_Impressas_RG(linhas.data());
    atualizaRetorno(u"ZAVRO_Obter_Linhas_Impressas_RG");
    ShowMessage(QStringLiteral("Linhas impressas em Relatórios Gerenciais: ") + linhas.text());
}

void TForm1::ZAVROObterLinhasImpressasCCD1Click() {
    OutputBuffer linhas(10);
    Retorno = ZAVRO_Obter_Linhas_Impressas_CCD(linhas.data());
    atualizaRetorno(u"ZAVRO_Obter_Linhas_Impressas_CCD");
    ShowMessage(QStringLiteral("Linhas impressas em CCD: ") + linhas.text());
}

void TForm1::ZAVROObterLinhasImpressasVendas1Click() {
    OutputBuffer linhas(10);
    Retorno = ZAVRO_Obter_Linhas_Impressas_Vendas(linhas.data());
    atualizaRetorno(u"ZAVRO_Obter_Linhas_Impressas_Vendas");
    ShowMessage(QStringLiteral("Linhas impressas em vendas: ") + linhas.text());
}

void TForm1::ZAVROObterLinhasImpressasPagamentos1Click() {
    OutputBuffer linhas(10);
    Retorno = ZAVRO_Obter_Linhas_Impressas_Pagamentos(linhas.data());
    atualizaRetorno(u"ZAVRO_Obter_Linhas_Impressas_Pagamentos");
    ShowMessage(QStringLiteral("Linhas impressas em pagamentos: ") + linhas.text());
}

void TForm1::ZAVROObterTotalItensVendidos1Click() {
    OutputBuffer total(10);
    Retorno = ZAVRO_Obter_Total_Itens_Vendidos(total.data());
    atualizaRetorno(u"ZAVRO_Obter_Total_Itens_Vendidos");
    ShowMessage(QStringLiteral("Total de itens vendidos: ") + total.text());
}

void TForm1::ZAVROObterEstadoMemoriaFiscal1Click() {
    // Fiscal memory and MFD states both use 20 characters and are shown as received, without
    // decoding.
    OutputBuffer estado(20);
    Retorno = ZAVRO_Obter_Estado_Memoria_Fiscal(estado.data());
    atualizaRetorno(u"ZAVRO_Obter_Estado_Memoria_Fiscal");
    ShowMessage(QStringLiteral("Estado da memória fiscal: ") + estado.text());
}

void TForm1::ZAVROObterEstadoMFD1Click() {
    OutputBuffer estado(20);
    Retorno = ZAVRO_Obter_Estado_MFD(estado.data());
    atualizaRetorno(u"ZAVRO_Obter_Estado_MFD");
    ShowMessage(QStringLiteral("Estado da MFD: ") + estado.text());
}

void TForm1::ZAVROObterTotalLeiturasXImpressas1Click() {
    OutputBuffer total(10);
    Retorno = ZAVRO_Obter_Total_Leituras_X_Impressas(total.data());
    atualizaRetorno(u"ZAVRO_Obter_Total_Leituras_X_Impressas");
    ShowMessage(QStringLiteral("Leituras X impressas: ") + total.text());
}

void TForm1::ZAVROObterDadosJornada1Click() {
    // 70 characters for the whole answer, which is shown without being split into fields.
    OutputBuffer dados(70);
    Retorno = ZAVRO_Obter_Dados_Jornada(dados.data());
    atualizaRetorno(u"ZAVRO_Obter_Dados_Jornada");
    ShowMessage(QStringLiteral("Dados da jornada: ") + dados.text());
}

void TForm1::ZAVROObterCaracteresLinha1Click() {
    OutputBuffer caracteres(10);
    Retorno = ZAVRO_Obter_Caracteres_Linha(caracteres.data());
    atualizaRetorno(u"ZAVRO_Obter_Caracteres_Linha");
    ShowMessage(QStringLiteral("Caracteres por linha: ") + caracteres.text());
}

void TForm1::ZAVROObterOperador1Click() {
    // 21 characters plus the NUL, so 22 units are allocated.
    OutputBuffer operador(21);
    Retorno = ZAVRO_Obter_Operador(operador.data());
    atualizaRetorno(u"ZAVRO_Obter_Operador");
    ShowMessage(QStringLiteral("Operador: ") + operador.text());
}

void TForm1::ZAVROObterNumeroUltimoItem1Click() {
    OutputBuffer numero(10);
    Retorno = ZAVRO_Obter_Numero_Ultimo_Item(numero.data());
    atualizaRetorno(u"ZAVRO_Obter_Numero_Ultimo_Item");
    ShowMessage(QStringLiteral("Número do último item: ") + numero.text());
}

void TForm1::ZAVROObterInformacaoItem1Click() {
    OutputBuffer informacao(80);
    // The item is chosen by the fixed text "001", with its leading zeros; the buffer for the
    // answer comes second.
    Retorno = ZAVRO_Obter_Informacao_Item(u"001", informacao.data());
    atualizaRetorno(u"ZAVRO_Obter_Informacao_Item");
    ShowMessage(QStringLiteral("Informações do último item: ") + informacao.text());
}

void TForm1::ZAVROObterEstadoCupom1Click() {
    // The 57 characters are displayed raw; this handler does not interpret the state.
    OutputBuffer estado(57);
    Retorno = ZAVRO_Obter_Estado_Cupom(estado.data());
    atualizaRetorno(u"ZAVRO_Obter_Estado_Cupom");
    ShowMessage(QStringLiteral("Estado do cupom: ") + estado.text());
}

void TForm1::ZAVROObterInformacaoUltimoDocumento1Click() {
    OutputBuffer informacao(31);
    Retorno = ZAVRO_Obter_Informacao_Ultimo_Documento(informacao.data());
    atualizaRetorno(u"ZAVRO_Obter_Informacao_Ultimo_Documento");
    ShowMessage(QStringLiteral("Infomações sobre o último documento: ") + informacao.text());
}

// Starts at 0 so a call that writes nothing reads as disabled.
void TForm1::ZAVROObterEstadoCortePapel1Click() {
    std::int32_t habilitado = 0;
    // Passing the address of a full 32-bit integer leaves room for a write of one byte or of four.
    Retorno = ZAVRO_Obter_Estado_Corte_Papel(&habilitado);
    atualizaRetorno(u"ZAVRO_Obter_Estado_Corte_Papel");
    // A first byte other than 1 shows as disabled, so that message does not prove that the query
    // succeeded; Retorno holds the status.
    ShowMessage(firstByteIsOne(habilitado) ? QStringLiteral("Corte do papel habilitado")
                                           : QStringLiteral("Corte do papel desabilitado"));
}

// Starts at 0 so a call that writes nothing reads as disabled.
void TForm1::ZAVROObterEstadoHorarioVerao1Click() {
    std::int32_t habilitado = 0;
    // Reads the setting that ZAVROConfigHorarioVerao1Click acts on. The flag is passed and tested
    // in the same way as for the paper cut.
    Retorno = ZAVRO_Obter_Estado_Horario_Verao(&habilitado);
    atualizaRetorno(u"ZAVRO_Obter_Estado_Horario_Verao");
    ShowMessage(firstByteIsOne(habilitado) ? QStringLiteral("Horário de verão habilitado")
                                           : QStringLiteral("Horário de verão desabilitado"));
}

void TForm1::ZAVROObterVendaBruta1Click() {
    // One call fills two answers, so each needs its own buffer of 15 characters plus the NUL.
    OutputBuffer atual(15);
    OutputBuffer anterior(15);
    // The argument order decides the labels below: the first buffer is shown as current, the
    // second as previous. Both have the same type, so a swap would compile and only exchange the
    // figures.
    Retorno = ZAVRO_Obter_Venda_Bruta(atual.data(), anterior.data());
    atualizaRetorno(u"ZAVRO_Obter_Venda_Bruta");
    ShowMessage(QStringLiteral("VB Atual: ") + atual.text());
    ShowMessage(QStringLiteral("VB Anterior: ") + anterior.text());
}

void TForm1::ZAVROObterMensagemErro1Click() {
    OutputBuffer mensagem(100);
    // The error code is text, which keeps its leading zero. The message label repeats "0304" as a
    // separate literal, so change both together.
    Retorno = ZAVRO_Obter_Mensagem_Erro(u"0304", mensagem.data());
    atualizaRetorno(u"ZAVRO_Obter_Mensagem_Erro");
    ShowMessage(QStringLiteral("Mensagem para o erro 0304: ") + mensagem.text());
}

// The paths below are raw literals: each doubled backslash is two characters handed to the library as is.
void TForm1::ZAVROObterDadosMFMFD1Click() {
    // The answer goes to a path instead of a buffer, so no message follows and only the status
    // comes back. The raw literal holds nine characters, c:\\saida with both backslashes; as an
    // ordinary literal it would hold eight.
    Retorno = ZAVRO_Obter_Dados_MF_MFD(u"1", u"10", 2, 65535, 0, 0, uR"(c:\\saida)");
    atualizaRetorno(u"ZAVRO_Obter_Dados_MF_MFD");
}

void TForm1::ZAVROObterVersaoDLL1Click() {
    OutputBuffer versao(10);
    Retorno = ZAVRO_Obter_Versao_DLL(versao.data());
    atualizaRetorno(u"ZAVRO_Obter_Versao_DLL");
    ShowMessage(QStringLiteral("Versão da dll: ") + versao.text());
}

void TForm1::ZAVROTotalJornadaEX1Click() {
    // Same inputs and length as ZAVROObterTotalJornada1Click; only the library function and the
    // label differ.
    OutputBuffer total(602);
    Retorno = ZAVRO_Obter_Total_JornadaEX(u"T", u"15", total.data());
    atualizaRetorno(u"ZAVRO_Obter_Total_JornadaEX");
    ShowMessage(QStringLiteral("JornadaEX") + total.text());
}

void TForm1::ZAVROObterDadosUltimaRZ1Click() {
    // The longest answer in these menus: 1148 characters plus the NUL. The storage is a vector, so
    // it sits on the heap and is freed when the handler returns. The message text is 1148
    // characters long however much the library wrote.
    OutputBuffer dados(1148);
    Retorno = ZAVRO_Obter_Dados_Ultima_RZ(dados.data());
    atualizaRetorno(u"ZAVRO_Obter_Dados_Ultima_RZ");
    ShowMessage(QStringLiteral("szLastRZData") + dados.text());
}

void TForm1::ZAVROObterDadosArquivosMFMFD1Click() {
    // The last three arguments are a folder and two complete file paths. The file paths repeat the
    // folder, so moving the output means changing all three literals. The drive letter differs in
    // case between them, which Windows ignores.
    Retorno = ZAVRO_Obter_Dados_Arquivos_MF_MFD(u"08012001", u"08012010", 0, 65535, 2, 127, uR"(c:\\TEMP\\)",
                                                uR"(C:\\TEMP\\MF.bin)", uR"(C:\\TEMP\\MFD.bin)");
    atualizaRetorno(u"ZAVRO_Obter_Dados_Arquivos_MF_MFD");
}

void TForm1::ZAVROSepararAtoCOTEPE1Click() {
    // Only a path goes in and only the status comes back, so there is nothing to show in a
    // message.
    Retorno = ZAVRO_Separar_AtoCOTEPE(uR"(c:\\Zavro \\Ato_COTEPE.txt)");
    atualizaRetorno(u"ZAVRO_Separar_AtoCOTEPE");
}

void TForm1::ZAVROSalvarBinarioMF1Click() {
    // On Windows this names the same file as the eighth argument in
    // ZAVROObterDadosArquivosMFMFD1Click, since case is ignored, so the two commands share one
    // file.
    Retorno = ZAVRO_Salvar_Binario_MF(uR"(c:\\Temp\\MF.bin)");
    atualizaRetorno(u"ZAVRO_Salvar_Binario_MF");
}

void TForm1::ZAVROObterArquivoBinarioMFD1Click() {
    // Likewise the same file as that handler's ninth argument; use another name here if both
    // results have to be kept.
    Retorno = ZAVRO_Obter_Arquivo_Binario_MFD(uR"(c:\\TEMP\\MFD.bin)");
    atualizaRetorno(u"ZAVRO_Obter_Arquivo_Binario_MFD");
}
