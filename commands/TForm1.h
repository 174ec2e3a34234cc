// The program's one window: two pictures, the result panel and the "Funções" menu,
// whose 148 command items each call one library function (handlers in commands/).
#pragma once

#include <QStringView>
#include <array>

#include "status/ResultRows.h"
#include "toolkit/Dialogs.h"
#include "toolkit/TEdit.h"
#include "toolkit/TForm.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"

// Being a ResultRows as well as a window lets code that knows only that interface hand over rows
// through setRow. In the Serial, RelatorioFiscal and Sys groups a handler stores the library's
// code in the shared Retorno and then, except when closing the port, calls atualizaRetorno with
// the function's name. That order matters, because atualizaRetorno receives no result code as an
// argument.
class TForm1 : public TForm, public ResultRows {
  public:
    // Code that goes through the global Form1 can run only after an instance has been constructed
    // and assigned to it.
    TForm1();

    // Refreshes the result panel after a command; funcName goes into row T1.
    void atualizaRetorno(QStringView funcName);

    // Rows are chosen by ResultRow rather than by widget, so a caller needs to know nothing about
    // the TEdit fields. The text is taken by const reference and cannot be changed here.
    void setRow(ResultRow row, const QString& text) override;

    // None of the widget pointers below has a default value, so each must be assigned before
    // anything reads it.
    TPanel* Panel1;
    std::array<TLabel*, 7> Labels;  // Label1 to Label7
    // Indexes start at 0 while the names start at 1: T1, which receives the command's name, is
    // Edits[0], T7 is Edits[6], and Edits[7] is out of range. Labels is shifted in the same way.
    std::array<TEdit*, 7> Edits;    // T1 to T7
    TImage* Image2;
    TImage* Image1;
    // This header includes no Qt menu header itself; QMenuBar and QMenu have to be declared by way
    // of the toolkit headers above.
    QMenuBar* MainMenu1;
    QMenu* Funes1;

    // Serial
    void ZAVROSerialAbrirPorta1Click();
    // In the Serial, RelatorioFiscal and Sys groups the handler's name is the library function's
    // name without underscores, plus "1Click". ZAVRO_Serial_Abrir_PortaEx thus becomes
    // ZAVROSerialAbrirPortaEx1Click. The exception is ZAVRORelatorioFiscal2Click, which has to be
    // looked up by hand.
    void ZAVROSerialAbrirFecharPortaCMD1Click();
    // Adds a message to the panel refresh, because the library returns two texts through buffers
    // besides its result code.
    void ZAVROSerialAbrirPortaAD1Click();
    // Calls the library without arguments, whereas ZAVROSerialAbrirPorta1Click passes 38400 and 3.
    void ZAVROSerialAbrirPortaEx1Click();
    // Retorno changes here although the panel is not refreshed, so the two can disagree until
    // another command updates the panel.
    void ZAVROSerialFecharPorta1Click();
    void ZAVROSerialObterEstadoCom1Click();

    // Fiscal
    void ZAVROFiscalAbrirCupom1Click();
    void ZAVROFiscalVenderItem1Click();
    void ZAVROFiscalObterSubTotal1Click();
    void ZAVROFiscalPagamento1Click();
    void ZAVROFiscalDescontoAcrescimoItem1Click();
    void ZAVROFiscalDescontoAcrescimoSubtotal1Click();
    void ZAVROFiscalCancelarCupom1Click();
    void ZAVROFiscalCancelarItem1Click();
    void ZAVROFiscalCancelarUltimoItem1Click();
    void ZAVROFiscalCancelarDescontoAcrescimoItem1Click();
    void ZAVROFiscalCancelarAcrescimoDescontoSubtotal1Click();
    void ZAVROFiscalCancelarItemParcial1Click();
    void ZAVROFiscalImprimirMensagem1Click();
    void ZAVROFiscalConfigurarCodigoBarrasMensagem1Click();
    void ZAVROFiscalFecharCupomEx1Click();
    void ZAVROFiscalFecharCupom1Click();
    void ZAVROFiscalMensagemAplicacao1Click();

    // NaoFiscal
    void ZAVRONaoFiscalAbrirComprovante1Click();
    void ZAVRONaoFiscalVenderItem1Click();
    void ZAVRONaoFiscalObterSubTotal1Click();
    void ZAVRONaoFiscalDescontoAcrescimoItem1Click();
    void ZAVRONaoFiscalDescontoAcrescimoSubtotal1Click();
    void ZAVRONaoFiscalPagamento1Click();
    void ZAVRONaoFiscalCancelarItem1Click();
    void ZAVRONaoFiscalCancelarUltimoItem1Click();
    void ZAVRONaoFiscalCancelarDescontoAcrescimoItem1Click();
    void ZAVRONaoFiscalCancelarDescontoAcrescimoSubtotal1Click();
    void ZAVRONaoFiscalCancelarComprovante1Click();
    void ZAVRONaoFiscalFecharComprovante1Click();
    void ZAVRONaoFiscalAbrirCCD1Click();
    void ZAVRONaoFiscalAbrirRelatorioGerencial1Click();
    void ZAVRONaoFiscalImprimirLinhaEX1Click();
    void ZAVRONaoFiscalImprimirLinha1Click();
    void ZAVRONaoFiscalImprimir15Linhas1Click();
    void ZAVRONaoFiscalFecharCCD1Click();
    void ZAVRONaoFiscalFecharRelatorioGerencial1Click();
    void ZAVRONaoFiscalCancelarCCD1Click();
    void ZAVRONaoFiscalCancelarPagamento1Click();
    void ZAVRONaoFiscalNovaParcelaCCD1Click();
    void ZAVRONaoFiscalNovaViaCCD1Click();
    void ZAVRONaoFiscalReimprimirCCD1Click();
    void ZAVRONaoFiscalSangria1Click();
    void ZAVRONaoFiscalFundoTroco1Click();
    void ZAVRONaoFiscalImprimirCodigoBarras1Click();

    // RelatorioFiscal
    void ZAVRORelatorioFiscalLeituraX1Click();
    // Receives a number through a buffer and shows it in a message, which
    // ZAVRORelatorioFiscal2Click does not do.
    void ZAVRORelatorioFiscalRZ1Click();
    // Shows two messages after the panel refresh, first the size the library reported and then the
    // data.
    void ZAVRORelatorioFiscalLeituraMF1Click();
    // The file name is fixed in the handler as "LeituraX.txt", so each click names the same file.
    void ZAVRORelatorioFiscalSalvarLeituraX1Click();
    void ZAVRORelatorioFiscalAbrirDia1Click();
    // Calls ZAVRO_RelatorioFiscal_RZEx with the single argument 2. It has no output buffer, so the
    // panel is the only place where its outcome appears.
    void ZAVRORelatorioFiscal2Click();

    // ObterParte1
    void ZAVROObterDadosUsuario1Click();
    void ZAVROObterTabelaAliquotas1Click();
    void ZAVROObterTotalJornada1Click();
    void ZAVROObterTabelaPagamentos1Click();
    void ZAVROObterTabelaNaoFiscais1Click();
    void ZAVROObterTabelaRelatoriosGerenciais1Click();
    void ZAVROObterTotalCancelado1Click();
    void ZAVROObterTotalAliquotas1Click();
    void ZAVROObterTotalBruto1Click();
    void ZAVROObterTotalDescontos1Click();
    void ZAVROObterTotalTroco1Click();
    void ZAVROObterTotalAcrescimos1Click();
    void ZAVROObterDadosImpressora1Click();
    void ZAVROObterClicheUsuario1Click();
    void ZAVROObterDataHoraJornada1Click();
    void ZAVROObterNumeroECFLoja1Click();
    void ZAVROObterHoraRelogio1Click();
    void ZAVROObterSimboloMoeda1Click();
    void ZAVROObterCasasDecimais1Click();
    void ZAVROObterContadores1Click();
    void ZAVROObterEstadoImpressora1Click();
    void ZAVROObterGT1Click();
    void ZAVROObterLinhasImpressas1Click();

    // ObterParte2
    void ZAVROObterLinhasImpressasRG1Click();
    void ZAVROObterLinhasImpressasCCD1Click();
    void ZAVROObterLinhasImpressasVendas1Click();
    void ZAVROObterLinhasImpressasPagamentos1Click();
    void ZAVROObterTotalItensVendidos1Click();
    void ZAVROObterEstadoMemoriaFiscal1Click();
    void ZAVROObterEstadoMFD1Click();
    void ZAVROObterTotalLeiturasXImpressas1Click();
    void ZAVROObterDadosJornada1Click();
    void ZAVROObterCaracteresLinha1Click();
    void ZAVROObterOperador1Click();
    void ZAVROObterNumeroUltimoItem1Click();
    void ZAVROObterInformacaoItem1Click();
    void ZAVROObterEstadoCupom1Click();
    void ZAVROObterInformacaoUltimoDocumento1Click();
    void ZAVROObterEstadoCortePapel1Click();
    void ZAVROObterEstadoHorarioVerao1Click();
    void ZAVROObterVendaBruta1Click();
    void ZAVROObterMensagemErro1Click();
    void ZAVROObterDadosMFMFD1Click();
    void ZAVROObterVersaoDLL1Click();
    void ZAVROTotalJornadaEX1Click();
    void ZAVROObterDadosUltimaRZ1Click();
    void ZAVROObterDadosArquivosMFMFD1Click();
    void ZAVROSepararAtoCOTEPE1Click();
    void ZAVROSalvarBinarioMF1Click();
    void ZAVROObterArquivoBinarioMFD1Click();

    // Config
    void ZAVROConfigAliquota1Click();
    void ZAVROConfigRelatorioGerencial1Click();
    void ZAVROConfigFormaPagamento1Click();
    void ZAVROConfigTotalizadorNaoFiscal1Click();
    void ZAVROConfigCortePapel1Click();
    void ZAVROConfigHorarioVerao1Click();
    void ZAVROConfigEspacoEntreDocumentos1Click();
    void ZAVROConfigEspacoEntreLinhas1Click();
    void ZAVROConfigLogotipo1Click();
    void ZAVROConfigHabilitaLogotipo1Click();
    void ZAVROConfigOperador1Click();
    void ZAVROConfigOperadorEX1Click();
    void ZAVROConfigSerialImpressora1Click();
    void ZAVROConfigDadosSintegra1Click();
    void ZAVRODownLoadSegmentadoMFD1Click();

    // Cheque
    void ZAVROChequeConfigurarMoeda1Click();
    void ZAVROChequeConfigurarParametros11Click();
    void ZAVROChequeConfigurarParametros21Click();
    void ZAVROChequeImprimir1Click();
    void ZAVROChequeImprimirEX1Click();
    void ZAVROChequePrepararEndosso1Click();
    void ZAVROChequeEndosso1Click();
    void ZAVROChequeImprimirEndosso1Click();
    void ZAVROChequeEjetarEndosso1Click();
    void ZAVROChequeCancelarImpressao1Click();
    void ZAVROEndossoEstcaoChequeEX1Click();
    void ZAVROChequeLerMICR1Click();

    // Impressora
    void ZAVROImpressoraAbrirGaveta1Click();
    void ZAVROImpressoraAvancarPapel1Click();
    void ZAVROImpressoraCortarPapel1Click();

    // Autenticar
    void ZAVROAutenticarImprimir1Click();
    void ZAVROAutenticarReimprimir1Click();

    // Sys
    void ZAVROSysInformarHandleJanela1Click();
    void ZAVROSysAtualizarJanela1Click();
    // The file name and the three numbers passed to the library are constants in the handler;
    // nothing is read from the window.
    void ZAVROSysAguardarArquivo1Click();
    // Passes only the constant 1, so this menu item has no way to send the library another value.
    void ZAVROSysBloquearEntradas1Click();
    void ZAVROSysLog1Click();

    // Display
    void ZAVRODisplayEnviarTexto1Click();
    void ZAVRODisplaySetCursor1Click();
    void ZAVRODisplayApagarTexto1Click();
    void ZAVRODisplayConfigurar1Click();
    void ZAVRODisplayInicializar1Click();

  private:
    // Both builders are private, so only code of this class can run them and no outside caller can
    // add a second panel or menu through them.
    void createResultPanel();
    void createMenu();
};

// The one instance, set at start-up.
extern TForm1* Form1;
