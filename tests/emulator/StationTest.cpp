// Printer mechanisms, authentication, the host calls and the customer display through the C interface.
#include <filesystem>
#include <fstream>
#include <functional>

#include "InterfaceFixture.h"
#include "runtime/device/ControlPanel.h"

namespace {

// Works the drawer, paper feed, cutter, authentication slips, customer display and host calls
// through the C interface. Effects are read where they land: in the status, in the tape and slip
// files of the test's folder, or in the stored device state opened through the control panel. A
// table of refused calls runs with only the port open and checks the return value and the status
// code of each.
class StationTest : public InterfaceTest {};

TEST_F(StationTest, DrawerFeedAndCut) {
    openPort();
    ASSERT_EQ(ZAVRO_Impressora_Abrir_Gaveta(), 0);
    // The mask picks out the one bit that the drawer sets, so other printer bits cannot disturb
    // the check.
    EXPECT_EQ(readStatus().printer & 0x1000u, 0x1000u);
    ASSERT_EQ(ZAVRO_Impressora_Avancar_Papel(5), 0);
    ASSERT_EQ(ZAVRO_Impressora_Cortar_Papel(), 0);
    // Five line ends for the feed of 5 must stand directly before the dashes of the cut.
    EXPECT_NE(readFile("tape.txt").find("\n\n\n\n\n- - -"), std::string::npos);
}

TEST_F(StationTest, AuthenticationsPerDocumentAreLimited) {
    closedReceiptPaidWith(u"1");
    ASSERT_EQ(ZAVRO_Autenticar_Imprimir(u"Texto"), 0);
    // One print and two reprints make three authentications for the document, and the fourth call
    // is refused.
    ASSERT_EQ(ZAVRO_Autenticar_Reimprimir(), 0);
    ASSERT_EQ(ZAVRO_Autenticar_Reimprimir(), 0);
    EXPECT_NE(ZAVRO_Autenticar_Reimprimir(), 0);
    EXPECT_EQ(readStatus().execution, 0x3007u);
    EXPECT_NE(readFile("slips.txt").find("AUT COO:000001"), std::string::npos);
    // A new document starts a new count.
    ASSERT_EQ(ZAVRO_RelatorioFiscal_LeituraX(), 0);
    EXPECT_EQ(ZAVRO_Autenticar_Imprimir(u"Texto"), 0);
}

TEST_F(StationTest, DisplayKeepsTwoRowsOfTwenty) {
    openPort();
    ASSERT_EQ(ZAVRO_Display_Inicializar(1), 0);
    ASSERT_EQ(ZAVRO_Display_Enviar_Texto(u"Linha de texto"), 0);
    // Row and column count from zero: this is the second row, and from column 18 only two of the
    // 20 cells remain, so just "At" is kept.
    ASSERT_EQ(ZAVRO_Display_Set_Cursor(1, 18, 0), 0);
    ASSERT_EQ(ZAVRO_Display_Enviar_Texto(u"Até logo"), 0);  // cut at the last cell
    ASSERT_EQ(ZAVRO_Display_Configurar(3, 1, 1), 0);
    // What zavro-emu shows comes from the store.
    std::string error;
    auto panel = zavro::emu::ControlPanel::open(folder_.path(), error);
    ASSERT_TRUE(panel) << error;
    zavro::emu::DeviceState state;
    ASSERT_TRUE(panel->state(state));
    EXPECT_EQ(state.display.text(0), "Linha de texto      ");
    EXPECT_EQ(state.display.text(1), "                  At");
    EXPECT_EQ(state.display.brightness(), 3);
    ASSERT_EQ(ZAVRO_Display_Apagar_Texto(2), 0);
    // The argument 0 ends what the 1 above began, and text sent afterwards is refused.
    ASSERT_EQ(ZAVRO_Display_Inicializar(0), 0);
    EXPECT_NE(ZAVRO_Display_Enviar_Texto(u"x"), 0);
    EXPECT_EQ(readStatus().execution, 0x0308u);
}

TEST_F(StationTest, WaitForAFileMappedInsideTheFolder) {
    openPort();
    EXPECT_EQ(ZAVRO_Sys_Aguardar_Arquivo(u"arquivo.txt", 0, 1, 0), 1);
    EXPECT_EQ(readStatus().execution, 0x800Au);
    std::filesystem::create_directories(folder_.path() / "files");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // wait looks for it.
    std::ofstream(folder_.path() / "files/arquivo.txt") << "pronto";
    EXPECT_EQ(ZAVRO_Sys_Aguardar_Arquivo(u"arquivo.txt", 5, 1, 1), 0);
    // The second wait also removes the file it found.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "files/arquivo.txt"));
}

TEST_F(StationTest, HostCallsNeedNoPort) {
    // Refused until a window handle is given, after which the same call succeeds.
    EXPECT_NE(ZAVRO_Sys_Atualizar_Janela(), 0);
    EXPECT_EQ(ZAVRO_Sys_Informar_Handle_Janela(0x1234), 0);
    EXPECT_EQ(ZAVRO_Sys_Atualizar_Janela(), 0);
    EXPECT_EQ(ZAVRO_Sys_Bloquear_Entradas(1), 0);
    EXPECT_NE(ZAVRO_Sys_Bloquear_Entradas(2), 0);
}

struct RefusalCase {
    const char* name;
    std::function<int32_t()> call;
    unsigned execution;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

// These rows rely on a printer that has only its port open: the first two need a state in which
// nothing has been printed or authenticated. The last text has 41 characters, one more than the
// two rows of 20 can hold.
const RefusalCase kRefusals[] = {
    {"authenticate_nothing_printed", [] { return ZAVRO_Autenticar_Imprimir(u"Texto"); }, 0x0101},
    {"reprint_without_authentication", [] { return ZAVRO_Autenticar_Reimprimir(); }, 0x0101},
    {"feed_too_much", [] { return ZAVRO_Impressora_Avancar_Papel(500); }, 0x0208},
    {"cursor_off_screen", [] { return ZAVRO_Display_Set_Cursor(2, 0, 0); }, 0x0515},
    {"clear_unknown_row", [] { return ZAVRO_Display_Apagar_Texto(3); }, 0x0515},
    {"brightness", [] { return ZAVRO_Display_Configurar(9, 1, 1); }, 0x0515},
    {"text_longer_than_display",
     [] { return ZAVRO_Display_Enviar_Texto(u"12345678901234567890123456789012345678901"); }, 0x0210},
};

class StationRefusalTest : public InterfaceTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StationRefusalTest, RefusedWithItsCode) {
    const RefusalCase& c = GetParam();
    openPort();
    // Requires exactly 1, which is stricter than the checks elsewhere that accept any value but 0.
    EXPECT_EQ(c.call(), 1);
    EXPECT_EQ(readStatus().execution, c.execution);
}

INSTANTIATE_TEST_SUITE_P(Calls, StationRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StationTest, NoCutInsideADocument) {
    openPortAndDay();
    // The report is left open on purpose, since an open management report counts as a document and
    // blocks the cutter.
    ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Relatorio_Gerencial(u"1"), 0);
    ASSERT_EQ(ZAVRO_Impressora_Cortar_Papel(), 1);
    EXPECT_EQ(readStatus().execution, 0x0102u);
}

}  // namespace
