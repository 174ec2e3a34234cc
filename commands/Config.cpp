// Menu group "ZAVRO_Config": printer settings, operator, company data and the segmented download.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands/TForm1.h"
#include "printerlib/UnitDeclaracoesZavro.h"
#include "status/Retorno.h"

namespace {

// The sample logo as 768 lowercase hex digits, kept in the pieces it is joined from.
constexpr std::array<std::u16string_view, 11> kLogoPieces{
    u"f00000f80000fe00007f00003fc0001fe00007f00003fc0000fe00007f80003fc0000fe",
    u"00007f80001fc0000ff00007f00001f00000f1fe0031020011020001020001020001020",
    u"001020001020001020001020001020001020001020011020031fe00700000f00001f000",
    u"01f00003e00007c0000fc0001f80001f00001e00003e00003c00007c0000780000f8000",
    u"0f00001f00001e00001e00001e00003e00003c00003c00003c00003c00003c00fffffff",
    u"fffffffffffffffff003c00003c00003c00003c00001c00001e00001e00001e00001f00",
    u"000f00000f800007800007c00003c00003e00001e00001f00001f80000fc00007c00003",
    u"e00001f00001f00000f00000700400300c0010140000240000440000840001040002040",
    u"0040400020400010400008400004400002400001400100c00700400f00001f00007f000",
    u"0fe0003fc0007f8000fe0003fc0007f0001fe0003fc000ff0001fe000ff8000ff0000fc",
    u"0000f00000000000000000000000000000000000000000000000000000",
};

// Appends the pieces in array order with nothing between them. The cuts fall at arbitrary digits:
// the first piece ends in "fe" and the second goes on with "00007f", so reordering, dropping or
// separating pieces would shift the digits that follow. The pieces are only views of literals; the
// returned string owns one continuous, NUL-terminated copy, which a C-style call can take.
std::u16string joinLogoPieces() {
    std::u16string logo;
    for (std::u16string_view piece : kLogoPieces)
        logo += piece;
    return logo;
}

}  // namespace

void TForm1::ZAVROConfigAliquota1Click() {
    // The result is stored in Retorno first because the refresh that follows is handed only the
    // command name.
    Retorno = ZAVRO_Config_Aliquota(u"520", 0);
    atualizaRetorno(u"ZAVRO_Config_Aliquota");
}

void TForm1::ZAVROConfigRelatorioGerencial1Click() {
    Retorno = ZAVRO_Config_Relatorio_Gerencial(u"Relatório 1");
    atualizaRetorno(u"ZAVRO_Config_Relatorio_Gerencial");
}

void TForm1::ZAVROConfigFormaPagamento1Click() {
    Retorno = ZAVRO_Config_Forma_Pagamento(0, u"3", u"Ticket");
    atualizaRetorno(u"ZAVRO_Config_Forma_Pagamento");
}

void TForm1::ZAVROConfigTotalizadorNaoFiscal1Click() {
    // Output variable: the library receives its address. It starts at 0 so that the message has a
    // defined number even if nothing is written.
    std::int32_t indice = 0;
    Retorno = ZAVRO_Config_Totalizador_NaoFiscal(u"TNF3", &indice);
    atualizaRetorno(u"ZAVRO_Config_Totalizador_NaoFiscal");
    // Runs whatever Retorno holds, so a 0 shown here can mean index 0 or a call that wrote
    // nothing.
    ShowMessage(QStringLiteral("Indice do totalizador: ") + QString::number(indice));
}

void TForm1::ZAVROConfigCortePapel1Click() {
    // The setting can be read back with ZAVROObterEstadoCortePapel1Click.
    Retorno = ZAVRO_Config_Corte_Papel(1);
    atualizaRetorno(u"ZAVRO_Config_Corte_Papel");
}

void TForm1::ZAVROConfigHorarioVerao1Click() {
    // Takes no argument, so the click cannot say whether the setting goes on or off;
    // ZAVROObterEstadoHorarioVerao1Click shows the state afterwards.
    Retorno = ZAVRO_Config_Horario_Verao();
    atualizaRetorno(u"ZAVRO_Config_Horario_Verao");
}

void TForm1::ZAVROConfigEspacoEntreDocumentos1Click() {
    // The spacing is passed as text, not as an integer; the line spacing below follows the same
    // form.
    Retorno = ZAVRO_Config_Espaco_Entre_Documentos(u"5");
    atualizaRetorno(u"ZAVRO_Config_Espaco_Entre_Documentos");
}

void TForm1::ZAVROConfigEspacoEntreLinhas1Click() {
    Retorno = ZAVRO_Config_Espaco_Entre_Linhas(u"5");
    atualizaRetorno(u"ZAVRO_Config_Espaco_Entre_Linhas");
}

// The length goes with the text as built, so a changed piece cannot leave a stale count.
void TForm1::ZAVROConfigLogotipo1Click() {
    // Needs to be a named local: the pointer from c_str() is valid only while this string lives
    // unchanged, and here it outlasts the call.
    const std::u16string logo = joinLogoPieces();
    // size() counts char16_t units without the closing NUL. A hex digit is one unit, so the length
    // equals the number of digits. The cast narrows it to the 32-bit integer passed to the
    // library.
    Retorno = ZAVRO_Config_Logotipo(logo.c_str(), static_cast<std::int32_t>(logo.size()), u"1");
    atualizaRetorno(u"ZAVRO_Config_Logotipo");
}

void TForm1::ZAVROConfigHabilitaLogotipo1Click() {
    Retorno = ZAVRO_Config_Habilita_Logotipo(1);
    atualizaRetorno(u"ZAVRO_Config_Habilita_Logotipo");
}

void TForm1::ZAVROConfigOperador1Click() {
    Retorno = ZAVRO_Config_Operador(u"NomeOperador");
    atualizaRetorno(u"ZAVRO_Config_Operador");
}

void TForm1::ZAVROConfigOperadorEX1Click() {
    // Unlike ZAVRO_Config_Operador, this variant takes an integer after the name.
    Retorno = ZAVRO_Config_OperadorEX(u"Operador1", 0);
    atualizaRetorno(u"ZAVRO_Config_OperadorEX");
}

void TForm1::ZAVROConfigSerialImpressora1Click() {
    Retorno = ZAVRO_Config_Serial_Impressora(u"9600");
    atualizaRetorno(u"ZAVRO_Config_Serial_Impressora");
}

// The fourth field, the address complement, is a single blank rather than an empty text.
void TForm1::ZAVROConfigDadosSintegra1Click() {
    // The eleven arguments are all text, so swapping two of them still compiles; check the order
    // by hand when editing. The ninth and tenth hold the same digits, so the sample output cannot
    // show which of the two went where.
    Retorno = ZAVRO_Config_Dados_Sintegra(u"Zavro Paulista Ltda.", u"Av. Pirapitá", u"720", u" ", u"Ibiraté",
                                          u"Itaquém", u"07350-410", u"SP", u"1100009999", u"1100009999",
                                          u"Contato");
    atualizaRetorno(u"ZAVRO_Config_Dados_Sintegra");
}

// The panel names this command by the shorter "ZAVRO_Download_Segmentado".
void TForm1::ZAVRODownLoadSegmentadoMFD1Click() {
    Retorno = ZAVRO_Download_Segmentado_MFD(1);
    atualizaRetorno(u"ZAVRO_Download_Segmentado");
}
