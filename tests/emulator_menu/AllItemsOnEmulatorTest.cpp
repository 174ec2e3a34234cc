// Chooses every menu item in menu order on a fresh emulator printer, and checks what each answers:
// its return value, the execution code the printer then reports and the rows the window shows.
// The port is opened again and the day opened after the serial group, which closes the port.
#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "ExecutionStatusTable.h"
#include "FormTest.h"
#include "UnitDeclaracoesZavro.h"
#include "app/MenuTable.h"
#include "status/Retorno.h"

namespace {

constexpr std::int32_t kSucesso = 0;
// Says only that the call was refused; the reason is in the execution code, such as 0x0217 for
// opening a port that is already open.
constexpr std::int32_t kErro = 1;

// Rows are matched to menu commands by position, so a new menu item needs its row at the same
// place. Printer state carries from one item to the next, so an added or moved item can also
// change what later rows must expect.
struct ItemOutcome {
    // Not used to look the row up: it is compared with the command at the same position, which
    // shows up a table that has slipped out of step with the menu.
    const char* componentName;
    // Checked against the return value the form keeps, and also decides whether the window must
    // show SUCESSO or ERRO.
    std::int32_t result;
    // Checked twice: as the code the printer itself reports, and through its text in the window.
    std::uint16_t execution;
};

// One row per menu item, in menu order: what the fixed sample arguments get from the printer in the
// state the items before it left.
const ItemOutcome kOutcomes[] = {
    {"ZAVROSerialAbrirPorta1", kSucesso, 0x0000},
    {"ZAVROSerialAbrirFecharPortaCMD1", kErro, 0x0217},
    {"ZAVROSerialAbrirPortaAD1", kErro, 0x0217},
    {"ZAVROSerialAbrirPortaEx1", kErro, 0x0217},
    {"ZAVROSerialFecharPorta1", kSucesso, 0x0000},
    {"ZAVROSerialObterEstadoCom1", kErro, 0x0302},
    {"ZAVROFiscalAbrirCupom1", kSucesso, 0x0000},
    {"ZAVROFiscalVenderItem1", kSucesso, 0x0000},
    {"ZAVROFiscalObterSubTotal1", kSucesso, 0x0000},
    {"ZAVROFiscalPagamento1", kSucesso, 0x0000},
    {"ZAVROFiscalDescontoAcrescimoItem1", kErro, 0x0A02},
    {"ZAVROFiscalDescontoAcrescimoSubtotal1", kErro, 0x0A02},
    {"ZAVROFiscalCancelarCupom1", kErro, 0x0A0A},
    {"ZAVROFiscalCancelarItem1", kErro, 0x0A02},
    {"ZAVROFiscalCancelarUltimoItem1", kErro, 0x0A02},
    {"ZAVROFiscalCancelarDescontoAcrescimoItem1", kErro, 0x0A02},
    {"ZAVROFiscalCancelarAcrescimoDescontoSubtotal1", kErro, 0x0A02},
    {"ZAVROFiscalCancelarItemParcial1", kErro, 0x0A02},
    {"ZAVROFiscalImprimirMensagem1", kSucesso, 0x0000},
    {"ZAVROFiscalConfigurarCodigoBarrasMensagem1", kSucesso, 0x0000},
    {"ZAVROFiscalFecharCupomEx1", kSucesso, 0x0000},
    {"ZAVROFiscalFecharCupom1", kErro, 0x0101},
    {"ZAVROFiscalMensagemAplicacao1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalAbrirComprovante1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalVenderItem1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalObterSubTotal1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalDescontoAcrescimoItem1", kErro, 0x0E08},
    {"ZAVRONaoFiscalDescontoAcrescimoSubtotal1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalPagamento1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalCancelarItem1", kErro, 0x0A02},
    {"ZAVRONaoFiscalCancelarUltimoItem1", kErro, 0x0A02},
    {"ZAVRONaoFiscalCancelarDescontoAcrescimoItem1", kErro, 0x0A02},
    {"ZAVRONaoFiscalCancelarDescontoAcrescimoSubtotal1", kErro, 0x0A02},
    {"ZAVRONaoFiscalCancelarComprovante1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalFecharComprovante1", kErro, 0x0101},
    {"ZAVRONaoFiscalAbrirCCD1", kErro, 0x0E0B},
    {"ZAVRONaoFiscalAbrirRelatorioGerencial1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalImprimirLinhaEX1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalImprimirLinha1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalImprimir15Linhas1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalFecharCCD1", kErro, 0x0102},
    {"ZAVRONaoFiscalFecharRelatorioGerencial1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalCancelarCCD1", kErro, 0x0E0A},
    {"ZAVRONaoFiscalCancelarPagamento1", kErro, 0x0A12},
    {"ZAVRONaoFiscalNovaParcelaCCD1", kErro, 0x0E0E},
    {"ZAVRONaoFiscalNovaViaCCD1", kErro, 0x0E0C},
    {"ZAVRONaoFiscalReimprimirCCD1", kErro, 0x0E0D},
    {"ZAVRONaoFiscalSangria1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalFundoTroco1", kSucesso, 0x0000},
    {"ZAVRONaoFiscalImprimirCodigoBarras1", kSucesso, 0x0000},
    {"ZAVRORelatorioFiscalLeituraX1", kSucesso, 0x0000},
    {"ZAVRORelatorioFiscalRZ1", kSucesso, 0x0000},
    {"ZAVRORelatorioFiscalLeituraMF1", kSucesso, 0x0000},
    {"ZAVRORelatorioFiscalSalvarLeituraX1", kSucesso, 0x0000},
    {"ZAVRORelatorioFiscalAbrirDia1", kErro, 0x080F},
    {"ZAVRORelatorioFiscal2", kErro, 0x0801},
    {"ZAVROObterDadosUsuario1", kSucesso, 0x0000},
    {"ZAVROObterTabelaAliquotas1", kSucesso, 0x0000},
    {"ZAVROObterTotalJornada1", kSucesso, 0x0000},
    {"ZAVROObterTabelaPagamentos1", kSucesso, 0x0000},
    {"ZAVROObterTabelaNaoFiscais1", kSucesso, 0x0000},
    {"ZAVROObterTabelaRelatoriosGerenciais1", kSucesso, 0x0000},
    {"ZAVROObterTotalCancelado1", kSucesso, 0x0000},
    {"ZAVROObterTotalAliquotas1", kSucesso, 0x0000},
    {"ZAVROObterTotalBruto1", kSucesso, 0x0000},
    {"ZAVROObterTotalDescontos1", kSucesso, 0x0000},
    {"ZAVROObterTotalTroco1", kSucesso, 0x0000},
    {"ZAVROObterTotalAcrescimos1", kSucesso, 0x0000},
    {"ZAVROObterDadosImpressora1", kSucesso, 0x0000},
    {"ZAVROObterClicheUsuario1", kSucesso, 0x0000},
    {"ZAVROObterDataHoraJornada1", kSucesso, 0x0000},
    {"ZAVROObterNumeroECFLoja1", kSucesso, 0x0000},
    {"ZAVROObterHoraRelogio1", kSucesso, 0x0000},
    {"ZAVROObterSimboloMoeda1", kSucesso, 0x0000},
    {"ZAVROObterCasasDecimais1", kSucesso, 0x0000},
    {"ZAVROObterContadores1", kSucesso, 0x0000},
    {"ZAVROObterEstadoImpressora1", kSucesso, 0x0000},
    {"ZAVROObterGT1", kSucesso, 0x0000},
    {"ZAVROObterLinhasImpressas1", kSucesso, 0x0000},
    {"ZAVROObterLinhasImpressasRG1", kSucesso, 0x0000},
    {"ZAVROObterLinhasImpressasCCD1", kSucesso, 0x0000},
    {"ZAVROObterLinhasImpressasVendas1", kSucesso, 0x0000},
    {"ZAVROObterLinhasImpressasPagamentos1", kSucesso, 0x0000},
    {"ZAVROObterTotalItensVendidos1", kSucesso, 0x0000},
    {"ZAVROObterEstadoMemoriaFiscal1", kSucesso, 0x0000},
    {"ZAVROObterEstadoMFD1", kSucesso, 0x0000},
    {"ZAVROObterTotalLeiturasXImpressas1", kSucesso, 0x0000},
    {"ZAVROObterDadosJornada1", kSucesso, 0x0000},
    {"ZAVROObterCaracteresLinha1", kSucesso, 0x0000},
    {"ZAVROObterOperador1", kSucesso, 0x0000},
    {"ZAVROObterNumeroUltimoItem1", kSucesso, 0x0000},
    {"ZAVROObterInformacaoItem1", kSucesso, 0x0000},
    {"ZAVROObterEstadoCupom1", kSucesso, 0x0000},
    {"ZAVROObterInformacaoUltimoDocumento1", kSucesso, 0x0000},
    {"ZAVROObterEstadoCortePapel1", kSucesso, 0x0000},
    {"ZAVROObterEstadoHorarioVerao1", kSucesso, 0x0000},
    {"ZAVROObterVendaBruta1", kSucesso, 0x0000},
    {"ZAVROObterMensagemErro1", kSucesso, 0x0000},
    {"ZAVROObterDadosMFMFD1", kSucesso, 0x0000},
    {"ZAVROObterVersaoDLL1", kSucesso, 0x0000},
    {"ZAVROTotalJornadaEX1", kSucesso, 0x0000},
    {"ZAVROObterDadosUltimaRZ1", kSucesso, 0x0000},
    {"ZAVROObterDadosArquivosMFMFD1", kSucesso, 0x0000},
    {"ZAVROSepararAtoCOTEPE1", kSucesso, 0x0000},
    {"ZAVROSalvarBinarioMF1", kSucesso, 0x0000},
    {"ZAVROObterArquivoBinarioMFD1", kSucesso, 0x0000},
    {"ZAVROConfigAliquota1", kSucesso, 0x0000},
    {"ZAVROConfigRelatorioGerencial1", kSucesso, 0x0000},
    {"ZAVROConfigFormaPagamento1", kErro, 0x050D},
    {"ZAVROConfigTotalizadorNaoFiscal1", kSucesso, 0x0000},
    {"ZAVROConfigCortePapel1", kSucesso, 0x0000},
    {"ZAVROConfigHorarioVerao1", kSucesso, 0x0000},
    {"ZAVROConfigEspacoEntreDocumentos1", kSucesso, 0x0000},
    {"ZAVROConfigEspacoEntreLinhas1", kSucesso, 0x0000},
    {"ZAVROConfigLogotipo1", kSucesso, 0x0000},
    {"ZAVROConfigHabilitaLogotipo1", kSucesso, 0x0000},
    {"ZAVROConfigOperador1", kSucesso, 0x0000},
    {"ZAVROConfigOperadorEX1", kSucesso, 0x0000},
    {"ZAVROConfigSerialImpressora1", kSucesso, 0x0000},
    {"ZAVROConfigDadosSintegra1", kSucesso, 0x0000},
    {"ZAVRODownLoadSegmentadoMFD1", kSucesso, 0x0000},
    {"ZAVROChequeConfigurarMoeda1", kSucesso, 0x0000},
    {"ZAVROChequeConfigurarParametros11", kSucesso, 0x0000},
    {"ZAVROChequeConfigurarParametros21", kSucesso, 0x0000},
    {"ZAVROChequeImprimir1", kSucesso, 0x0000},
    {"ZAVROChequeImprimirEX1", kSucesso, 0x0000},
    {"ZAVROChequePrepararEndosso1", kSucesso, 0x0000},
    {"ZAVROChequeEndosso1", kSucesso, 0x0000},
    {"ZAVROChequeImprimirEndosso1", kSucesso, 0x0000},
    {"ZAVROChequeEjetarEndosso1", kSucesso, 0x0000},
    {"ZAVROChequeCancelarImpressao1", kErro, 0x0101},
    {"ZAVROEndossoEstcaoChequeEX1", kSucesso, 0x0000},
    {"ZAVROChequeLerMICR1", kSucesso, 0x0000},
    {"ZAVROImpressoraAbrirGaveta1", kSucesso, 0x0000},
    {"ZAVROImpressoraAvancarPapel1", kSucesso, 0x0000},
    {"ZAVROImpressoraCortarPapel1", kSucesso, 0x0000},
    {"ZAVROAutenticarImprimir1", kSucesso, 0x0000},
    {"ZAVROAutenticarReimprimir1", kSucesso, 0x0000},
    {"ZAVROSysInformarHandleJanela1", kSucesso, 0x0000},
    {"ZAVROSysAtualizarJanela1", kSucesso, 0x0000},
    {"ZAVROSysAguardarArquivo1", kErro, 0x800A},
    {"ZAVROSysBloquearEntradas1", kSucesso, 0x0000},
    {"ZAVROSysLog1", kSucesso, 0x0000},
    {"ZAVRODisplayEnviarTexto1", kSucesso, 0x0000},
    {"ZAVRODisplaySetCursor1", kSucesso, 0x0000},
    {"ZAVRODisplayApagarTexto1", kSucesso, 0x0000},
    {"ZAVRODisplayConfigurar1", kSucesso, 0x0000},
    {"ZAVRODisplayInicializar1", kSucesso, 0x0000},
};

// The execution code of the printer's status text (its last four hexadecimal characters).
std::uint16_t reportedExecution() {
    // Twenty characters of answer and one more that stays zero, because the array starts zeroed
    // and only the first twenty are filled with spaces.
    std::array<char, 21> status{};
    std::memset(status.data(), ' ', 20);
    // No row of the table expects 0xFFFF, so a status query that fails also fails the comparison
    // instead of passing for a real code.
    if (ZAVRO_Obter_Estado_Impressora(status.data()) != 0) {
        return 0xFFFF;
    }
    // The code is at positions 16 to 19: a text ending in 0A02 gives 0x0A02. Four hexadecimal
    // digits fit 16 bits, so the cast loses nothing. Characters that are not a number make stoul
    // throw, which GoogleTest reports as a failure.
    return static_cast<std::uint16_t>(std::stoul(std::string(status.data() + 16, 4), nullptr, 16));
}

// The shared form fixture on the real emulator, with a printer of its own in a temporary folder.
class AllItemsOnEmulatorTest : public FormTest {
  protected:
    // The order matters: the folder is checked and put in the environment before the base set-up
    // runs, so whatever that starts already sees it. If the folder could not be made, the ASSERT
    // returns early and GoogleTest does not run the test body.
    void SetUp() override {
        ASSERT_TRUE(stateFolder.isValid());
        qputenv("ZAVRO_EMU_DIR", QDir(stateFolder.path()).absolutePath().toLocal8Bit());
        FormTest::SetUp();
    }

    // Created with the fixture and deleted with it, so each run begins with an empty folder.
    QTemporaryDir stateFolder;
};

// A single test walks the whole menu because each outcome depends on the items before it. The
// payment item leaves a paid receipt, so the item discount chosen next gets 0x0A02; one closing
// item then succeeds and the other, finding no receipt open, gets 0x0101.
TEST_F(AllItemsOnEmulatorTest, EveryItemGivesItsOutcomeInMenuOrder) {
    const auto commands = menuCommands();
    // The loop uses one index for both lists, so unequal lengths have to stop the test before it
    // reads past the end of the shorter one.
    ASSERT_EQ(commands.size(), std::size(kOutcomes));
    bool portReopened = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const MenuCommand& command = commands[i];
        const ItemOutcome& expected = kOutcomes[i];
        SCOPED_TRACE(command.componentName);
        // Fatal, because once a row and its command differ, the comparisons after it would be
        // between unrelated items.
        ASSERT_STREQ(command.componentName, expected.componentName);
        // Runs once, at the first command outside the serial group. These two clicks are
        // preparation and their outcomes are not checked here; they come before the box count and
        // the clearing of the row below, so they leave nothing that could be taken for the item's
        // own result.
        if (command.group != MenuGroup::Serial && !portReopened) {
            click("ZAVROSerialAbrirPorta1");
            click("ZAVRORelatorioFiscalAbrirDia1");
            portReopened = true;
        }
        // The list of boxes grows through the whole test, so only those from this index on belong
        // to the click that follows.
        const std::size_t boxesBefore = dialogs->boxes.size();
        // Many neighbouring items share the same code and text. Clearing the row first means that
        // text found in it after the click was written by that click and not left by the item
        // before.
        form->setRow(ResultRow::Execucao, QString());
        click(command.componentName);
        // An item may show any number of message boxes, or none. A box of another kind fails the
        // test and its text goes into the failure message.
        for (std::size_t b = boxesBefore; b < dialogs->boxes.size(); ++b) {
            EXPECT_EQ(dialogs->boxes[b].kind, ShownBox::Kind::Message)
                << dialogs->boxes[b].text.toStdString();
        }
        EXPECT_EQ(Retorno, expected.result);
        // Asks the printer directly and not through the window, so a wrong code and a wrong
        // display fail separately. This also holds for the item that closes the port: the query
        // must still answer, with code 0.
        EXPECT_EQ(reportedExecution(), expected.execution);
        // Both row checks are skipped for this item, since the window keeps what it showed before
        // the click.
        if (QString::fromLatin1(command.componentName) == "ZAVROSerialFecharPorta1") {
            EXPECT_TRUE(row(6).isEmpty());  // closing the port refreshes nothing
            continue;
        }
        EXPECT_EQ(row(7), expected.result == kSucesso ? "SUCESSO" : "ERRO");
        // The expected text comes from the table's code and not from the code the printer
        // reported, so a window showing the text of some other code is caught.
        const std::u16string_view text = executionStatusText(expected.execution);
        // The length is passed along because a string view need not end in a zero character.
        EXPECT_EQ(row(6), QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    }
}

}  // namespace
