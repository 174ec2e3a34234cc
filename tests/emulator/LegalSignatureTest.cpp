// The legal file's signature as an accountant meets it: the printer's own key, `zavro-emu key` and
// `zavro-emu verify`, one file whichever way it is written, and whatever zone the computer is in.
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "InterfaceFixture.h"
#include "LegalFileReader.h"
#include "ToolRun.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = ZAVRO_TEST_FIXTURES;
constexpr std::size_t kEad = 3 + 256 + 2;
constexpr std::size_t kE01 = 166 + 2;

class LegalSignatureTest : public InterfaceTest {
  protected:
    // zavro-emu on this test's printer, with `environment` ("TZ=UTC") in front.
    ToolRun tool(const std::string& arguments, const std::string& environment = "") const {
        return runTool(environment + " ZAVRO_EMU_DIR='" + folder_.path().string() + "'", arguments);
    }

    std::string path(const std::string& relative) const { return (folder_.path() / relative).string(); }

    void write(const std::string& relative, const std::string& bytes) const {
        std::ofstream(path(relative), std::ios::binary) << bytes;
    }

    // A receipt of R$ 3,50 paid with R$ 5,00 in `method`, on the open day.
    static void receiptPaidWith(const char16_t* method) {
        ASSERT_EQ(ZAVRO_Fiscal_Abrir_Cupom(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Vender_Item(u"7891000100103", u"Cafe", u"1", 0, u"un", u"350", 2, u"Ta", 0),
                  0);
        Buffer subtotal(20);
        ASSERT_EQ(ZAVRO_Fiscal_Obter_SubTotal(subtotal.data()), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Pagamento(method, u"500", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_Fiscal_Fechar_Cupom(1, 0), 0);
    }

    // Two days: a receipt with change and a Z each, the second with a non-fiscal receipt too.
    void twoDays() {
        openPortAndDay();
        receiptPaidWith(u"1");
        ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
        advanceClock(24 * 3600);
        ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
        receiptPaidWith(u"2");
        ASSERT_EQ(ZAVRO_NaoFiscal_Abrir_Comprovante(u"", u"", u"", u"", 1), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Vender_Item(u"3", u"700", 2), 0);
        Buffer buffer(20);
        ASSERT_EQ(ZAVRO_NaoFiscal_Obter_SubTotal(buffer.data()), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Pagamento(u"1", u"1000", 2, u"", u""), 0);
        ASSERT_EQ(ZAVRO_NaoFiscal_Fechar_Comprovante(1), 0);
        ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    }

    std::string publicKey() const { return legalfile::publicKeyOf(path("signing-key.pem")); }
};

TEST_F(LegalSignatureTest, TheKeyIsMadeAtTheFirstStartForItsOwnerOnly) {
    openPort();
    struct stat info {};
    ASSERT_EQ(::stat(path("signing-key.pem").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const ToolRun key = tool("key");
    EXPECT_EQ(key.exitCode, 0);
    EXPECT_EQ(key.output, publicKey());
    EXPECT_TRUE(key.output.starts_with("-----BEGIN PUBLIC KEY-----\n")) << key.output;
    EXPECT_EQ(tool("key extra").exitCode, 2);
}

TEST_F(LegalSignatureTest, AStoreMadeBeforeKeysGetsOneOnItsNextOpen) {
    const EarlierStoreZone zone;
    fs::copy_file(kFixtures / "layout5-printer.sqlite", folder_.path() / "printer.sqlite");
    ASSERT_FALSE(fs::exists(path("signing-key.pem")));
    const ToolRun key = tool("key");
    EXPECT_EQ(key.exitCode, 0) << key.output;
    EXPECT_TRUE(fs::exists(path("signing-key.pem")));
    EXPECT_EQ(key.output, publicKey());
    // Its Z, whose rates were not kept, still checks out, signed with the new key.
    ASSERT_EQ(tool("export --legal '" + path("antigo.txt") + "'").exitCode, 0);
    const ToolRun verified = tool("verify '" + path("antigo.txt") + "'");
    EXPECT_EQ(verified.exitCode, 0) << verified.output;
    EXPECT_TRUE(legalfile::signatureHolds(legalfile::read(readFile("antigo.txt")), publicKey()));
}

TEST_F(LegalSignatureTest, EveryWayWritesTheSameSignedFile) {
    twoDays();
    ASSERT_EQ(ZAVRO_Separar_AtoCOTEPE(u"legal.txt"), 0);
    const std::string library = readFile("files/legal.txt");
    ASSERT_EQ(tool("export --legal '" + path("tool.txt") + "'").exitCode, 0);
    EXPECT_EQ(readFile("tool.txt"), library);
    // The range of every day holds the same records; its E01 names the reading, so its signature
    // is its own.
    ASSERT_EQ(ZAVRO_Obter_Dados_MF_MFD(u"16122025", u"17122025", 0, 0, 2, 0, u"ato"), 0);
    const std::string range = readFile("files/ato/ATO_MFD_DAT_16122025_17122025.txt");
    ASSERT_GT(range.size(), kE01 + kEad);
    EXPECT_EQ(range.substr(kE01, range.size() - kE01 - kEad),
              library.substr(kE01, library.size() - kE01 - kEad));
    legalfile::Expected expected;
    expected.publicPem = publicKey();
    expected.grandTotal = std::stoll(query(ZAVRO_Obter_GT, 20).substr(0, 18));
    for (const auto& [name, bytes] : {std::pair{"library", library}, std::pair{"range", range}}) {
        const legalfile::File file = legalfile::read(bytes);
        EXPECT_TRUE(legalfile::signatureHolds(file, expected.publicPem)) << name;
        EXPECT_TRUE(file.problems.empty()) << name << ": " << file.problems.front();
        write(std::string(name) + ".txt", bytes);
        const ToolRun verified = tool("verify '" + path(std::string(name) + ".txt") + "'");
        EXPECT_EQ(verified.exitCode, 0) << name << ": " << verified.output;
        EXPECT_NE(verified.output.find("conferem"), std::string::npos) << verified.output;
    }
}

TEST_F(LegalSignatureTest, TheComputersZoneDoesNotMoveTheFile) {
    twoDays();
    ASSERT_EQ(tool("export --legal '" + path("utc.txt") + "'", "TZ=UTC").exitCode, 0);
    ASSERT_EQ(tool("export --legal '" + path("sp.txt") + "'", "TZ=America/Sao_Paulo").exitCode, 0);
    ASSERT_EQ(tool("export --legal '" + path("tokyo.txt") + "'", "TZ=Asia/Tokyo").exitCode, 0);
    const std::string utc = readFile("utc.txt");
    ASSERT_FALSE(utc.empty());
    EXPECT_EQ(readFile("sp.txt"), utc);
    EXPECT_EQ(readFile("tokyo.txt"), utc);
    // The Z of the first day was printed at the tests' 14:03:07, local time of the printer.
    EXPECT_NE(utc.find("2025121620251216140307"), std::string::npos);
}

// One byte changed, and where `zavro-emu verify` says the file first fails.
struct Edit {
    const char* name;
    const char* record;    // the record the byte is in
    std::size_t position;  // 1-based, in that record
    char byte;
    const char* says;  // what the tool names
};

const Edit kEdits[] = {
    {"an_amount", "E14", 110, '9', "linha 5: o total líquido"},
    {"a_description", "E15", 77, 'X', "a assinatura"},
    {"a_date", "E12", 69, '9', "não é data"},
    {"the_signature", "EAD", 10, '0', "a assinatura"},
};

class LegalEditTest : public LegalSignatureTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(LegalEditTest, OneChangedByteFailsTheCheckAndTheTool) {
    closedReceiptPaidWith(u"1");
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    ASSERT_EQ(ZAVRO_Separar_AtoCOTEPE(u"legal.txt"), 0);
    std::string bytes = readFile("files/legal.txt");
    const Edit& edit = GetParam();
    const std::size_t line = bytes.find(std::string("\r\n") + edit.record) + 2;
    ASSERT_NE(line, std::string::npos + 2);
    char& changed = bytes[line + edit.position - 1];
    changed = changed == edit.byte ? static_cast<char>(edit.byte + 1) : edit.byte;
    write("edited.txt", bytes);
    EXPECT_FALSE(legalfile::signatureHolds(legalfile::read(bytes), publicKey()));
    const ToolRun verified = tool("verify '" + path("edited.txt") + "'");
    EXPECT_EQ(verified.exitCode, 1);
    EXPECT_NE(verified.output.find(edit.says), std::string::npos) << verified.output;
}

INSTANTIATE_TEST_SUITE_P(Bytes, LegalEditTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LegalSignatureTest, VerifyWantsOneReadableFile) {
    openPort();
    EXPECT_EQ(tool("verify a b").exitCode, 2);
    const ToolRun missing = tool("verify '" + path("nao-existe.txt") + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("não foi possível ler"), std::string::npos) << missing.output;
    write("curto.txt", "E01\r\n");
    EXPECT_EQ(tool("verify '" + path("curto.txt") + "'").exitCode, 1);
}

}  // namespace
