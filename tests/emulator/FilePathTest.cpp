// Files the printer writes on request stay inside its folder: Windows names are mapped, escapes refused.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "InterfaceFixture.h"

namespace {

namespace fs = std::filesystem;

// Each test starts with the port open and the state directory inside folder_, set by the base
// SetUp; outside_ stands for a place the printer has no business writing to.
class FilePathTest : public InterfaceTest {
  protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        openPort();
    }
    // Everything below the printer's folder and beside it, to prove nothing landed outside.
    std::size_t filesOutside() const {
        // Counts only the direct entries of outside_, so a test that put one file there itself
        // expects 1, not 0.
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(outside_.path())) {
            (void)entry;
            ++count;
        }
        return count;
    }
    TempFolder outside_;
};

struct MappingCase {
    const char16_t* callerName;
    const char* mappedTo;  // below the printer's folder
};

const MappingCase kMappings[] = {
    {u"c:\\TEMP\\MFD.bin", "files/c/temp/MFD.bin"},
    {u"C:\\TEMP\\MF.bin", "files/c/temp/MF.bin"},
    {u"c:\\Temp\\MF.bin", "files/c/temp/MF.bin"},
    {u"c:\\Zavro \\Ato_COTEPE.txt", "files/c/zavro/Ato_COTEPE.txt"},
    {u"teste.txt", "files/teste.txt"},
    {u"d:/relatorios/./x.txt", "files/d/relatorios/x.txt"},
    {u"c:saida.txt", "files/c/saida.txt"},
    {u"c:\\CONSOLE\\com10.bin", "files/c/console/com10.bin"},  // near a reserved name, not one
    {u"nulo.txt", "files/nulo.txt"},
};

TEST_F(FilePathTest, WindowsNamesLandInTheirDocumentedPlace) {
    for (const auto& c : kMappings) {
        SCOPED_TRACE(c.mappedTo);
        // Several rows share files/c/temp/MF.bin, so a file left by an earlier row would pass for
        // the output of this one.
        fs::remove(folder_.path() / c.mappedTo);
        ASSERT_EQ(ZAVRO_Salvar_Binario_MF(c.callerName), 0);
        // readFile gives an empty string for a missing file, so a wrong mapping fails here as a
        // plain mismatch instead of throwing.
        EXPECT_EQ(readFile(c.mappedTo).substr(0, 4), "ZVMF");
    }
}

// The first group mixes steps that climb, network shares, rooted paths, names ending without a
// file, characters Windows forbids and a step made of dots alone.
const char16_t* const kHostileNames[] = {
    u"..\\x.bin",
    u"c:\\..\\x.bin",
    u"c:\\TEMP\\..\\..\\..\\x.bin",
    u"TEMP/../../x.bin",
    u"\\\\servidor\\pasta\\x.bin",
    u"//servidor/pasta/x.bin",
    u"/tmp/x.bin",
    u"\\x.bin",
    u"c:\\TEMP\\",
    u"c:",
    u"c:\\a<b.bin",
    u"c:\\a:b.bin",
    u"c:\\a\x01.bin",
    u"c:\\...\\x.bin",
    u"c:\\TEMP\\..",
    // Names Windows keeps for devices, in any case, with an extension, on any step of the path.
    u"NUL",
    u"c:\\nul.txt",
    u"c:\\Con\\x.bin",
    u"c:\\temp\\com1.bin",
    u"LPT9\\x.bin",
    u"c:\\aux .txt",
    u"c:\\Prn.log.bak",
    u"c:\\COM\u00B9.txt",
};

TEST_F(FilePathTest, HostileNamesAreRefusedByEveryFileFunction) {
    for (const char16_t* name : kHostileNames) {
        // Narrowing each char16_t to char is enough for a trace label; the calls below still get
        // the full name.
        SCOPED_TRACE(std::string(name, name + std::char_traits<char16_t>::length(name)));
        EXPECT_EQ(ZAVRO_Salvar_Binario_MF(name), 1);
        // The field holds the position of the refused argument: the name is the first one here,
        // hence 01.
        EXPECT_EQ(readStatus().field, "01");
        EXPECT_EQ(ZAVRO_Obter_Arquivo_Binario_MFD(name), 1);
        EXPECT_EQ(ZAVRO_Separar_AtoCOTEPE(name), 1);
        EXPECT_EQ(ZAVRO_RelatorioFiscal_Salvar_LeituraX(name), 1);
        // The folder and the last file name are valid, so only the eighth argument can be the
        // cause, and the field must read 08.
        EXPECT_EQ(ZAVRO_Obter_Dados_Arquivos_MF_MFD(u"1", u"10", 2, 0, 0, 0, u"c:\\TEMP\\", name, u"x.bin"),
                  1);
        EXPECT_EQ(readStatus().field, "08");
    }
    EXPECT_FALSE(fs::exists(folder_.path().parent_path() / "x.bin"));
    // One row names this path literally. A file left here by anything else would fail the test as
    // well.
    EXPECT_FALSE(fs::exists("/tmp/x.bin"));
}

TEST_F(FilePathTest, FoldersThatLeaveAreRefusedToo) {
    // Folder arguments face the same rules as file names: climbing, shares, rooted paths and
    // device names.
    for (const char16_t* folder : {u"..", u"c:\\..\\..", u"\\\\servidor\\pasta", u"/tmp", u"c:\\aux"}) {
        EXPECT_EQ(ZAVRO_Obter_Dados_MF_MFD(u"1", u"10", 2, 65535, 0, 0, folder), 1);
        // The folder is the seventh argument, so the field reads 07.
        EXPECT_EQ(readStatus().field, "07");
        EXPECT_EQ(ZAVRO_Sys_Log(folder, 1), 1);
    }
}

TEST_F(FilePathTest, SymbolicLinksOnTheWayAreNeverFollowed) {
    ASSERT_EQ(ZAVRO_Salvar_Binario_MF(u"c:\\dentro.bin"), 0);  // creates files/c
    // The link must be named in lower case, because c:\TEMP maps to files/c/temp; under the name
    // TEMP it would not lie on the path at all.
    fs::create_directory_symlink(outside_.path(), folder_.path() / "files/c/temp");
    EXPECT_EQ(ZAVRO_Salvar_Binario_MF(u"c:\\TEMP\\MF.bin"), 1);
    // The target does not exist yet, so a write that followed the link would create alvo.bin and
    // show up in the count below.
    fs::create_symlink(outside_.path() / "alvo.bin", folder_.path() / "files/c/link.bin");
    EXPECT_EQ(ZAVRO_Salvar_Binario_MF(u"c:\\link.bin"), 1);
    EXPECT_EQ(filesOutside(), 0u);
}

TEST_F(FilePathTest, AHardLinkIsReplacedNeverWrittenThrough) {
    ASSERT_EQ(ZAVRO_Salvar_Binario_MF(u"c:\\mf.bin"), 0);  // creates files/c
    const fs::path outsideFile = outside_.path() / "alheio.bin";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is linked and read back.
    std::ofstream(outsideFile) << "do outro";
    fs::create_hard_link(outsideFile, folder_.path() / "files/c/link.bin");
    // Unlike a symbolic link this name is accepted: the new file takes over the name, while the
    // old contents live on under alheio.bin.
    ASSERT_EQ(ZAVRO_Salvar_Binario_MF(u"c:\\link.bin"), 0);
    std::ifstream in(outsideFile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "do outro");
    EXPECT_EQ(readFile("files/c/link.bin").substr(0, 4), "ZVMF");
    for (const auto& entry : fs::directory_iterator(folder_.path() / "files/c")) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);  // none left behind
    }
}

TEST_F(FilePathTest, MemoryExportsOfTheMenuWriteTheirFiles) {
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Abrir_Dia(), 0);
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    // The export needs a finished reduction to have anything to write, so the day is opened and
    // reduced first; the range 1 to 10 then holds reduction 1 alone.
    ASSERT_EQ(ZAVRO_Obter_Dados_MF_MFD(u"1", u"10", 2, 65535, 0, 0, u"c:\\saida"), 0);
    EXPECT_EQ(readFile("files/c/saida/MF.txt").substr(0, 9), "CRZ:0001 ");
    EXPECT_NE(readFile("files/c/saida/MFD.txt").find("REDUCAO Z"), std::string::npos);
    EXPECT_EQ(ZAVRO_Obter_Dados_Arquivos_MF_MFD(u"08012001", u"08012010", 0, 65535, 2, 127, u"c:\\TEMP\\",
                                                u"C:\\TEMP\\MF.bin", u"C:\\TEMP\\MFD.bin"),
              0);
    // The test clock starts in December 2025. An empty range still returns 0, and c:\saida above
    // keeps this folder free of an earlier MF.bin.
    EXPECT_FALSE(fs::exists(folder_.path() / "files/c/temp/MF.bin"));  // nothing in 2001-2010: no file
    EXPECT_EQ(ZAVRO_Separar_AtoCOTEPE(u"c:\\Zavro \\Ato_COTEPE.txt"), 0);
    // The leading line break ties E12 to the start of a line, not to the same letters inside one.
    EXPECT_NE(readFile("files/c/zavro/Ato_COTEPE.txt").find("\r\nE12"), std::string::npos);
    // A range whose start, 5, lies after its end, 2, is refused.
    EXPECT_EQ(ZAVRO_Obter_Dados_MF_MFD(u"5", u"2", 2, 65535, 0, 0, u"c:\\saida"), 1);
    EXPECT_EQ(readStatus().execution, 0x0914u);
}

TEST_F(FilePathTest, LibraryLogGoesToTheMappedFolder) {
    // The drive root alone is a valid folder and maps to files/c.
    ASSERT_EQ(ZAVRO_Sys_Log(u"c:\\", 1), 0);
    ASSERT_EQ(ZAVRO_Impressora_Abrir_Gaveta(), 0);
    const std::string log = readFile("files/c/InterfaceZavro.log");
    EXPECT_NE(log.find("exec=0000 param=00 field=00 com=0000"), std::string::npos) << log;
}

TEST_F(FilePathTest, LibraryLogGrowsByOneLinePerCallKeepingEarlierLines) {
    ASSERT_EQ(ZAVRO_Sys_Log(u"c:\\log", 1), 0);
    std::string before = readFile("files/c/log/InterfaceZavro.log");
    ASSERT_EQ(std::count(before.begin(), before.end(), '\n'), 1);  // the call that switched it on
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(ZAVRO_Serial_Fechar_Porta(), call == 0 ? 0 : 1);  // then 0302: failures are logged too
        const std::string after = readFile("files/c/log/InterfaceZavro.log");
        // Comparing the whole earlier text as a prefix catches a log that is rewritten or
        // truncated, which counting lines alone could miss.
        EXPECT_EQ(after.substr(0, before.size()), before);
        // One line exists before the loop, so call 0 must leave 2, call 1 leaves 3 and call 2
        // leaves 4.
        EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), call + 2) << after;
        before = after;
    }
    EXPECT_NE(before.rfind("exec=0302"), std::string::npos) << before;
}

TEST_F(FilePathTest, LibraryLogIsNeverSwitchedOnThroughALinkOrAHardLink) {
    ASSERT_EQ(ZAVRO_Salvar_Binario_MF(u"c:\\dentro.bin"), 0);  // creates files/c
    fs::create_directory_symlink(outside_.path(), folder_.path() / "files/c/logs");
    // This folder is real, so the refusal has to come from the log file inside it, which is why
    // the hard link carries the log's exact name.
    fs::create_directory(folder_.path() / "files/c/ligado");
    const fs::path outsideFile = outside_.path() / "alheio.log";
    std::ofstream(outsideFile) << "do outro\n";
    fs::create_hard_link(outsideFile, folder_.path() / "files/c/ligado/InterfaceZavro.log");
    // The first two spellings both map to the linked folder files/c/logs.
    for (const char16_t* folder : {u"c:\\logs", u"c:\\LOGS\\", u"c:\\ligado"}) {
        EXPECT_EQ(ZAVRO_Sys_Log(folder, 1), 1);
        const Status status = readStatus();
        EXPECT_EQ(status.execution, 0x0003u);
        EXPECT_EQ(status.field, "01");
    }
    ASSERT_EQ(ZAVRO_Impressora_Abrir_Gaveta(), 0);  // the log stayed off: nothing anywhere
    // The one entry is alheio.log, created above.
    EXPECT_EQ(filesOutside(), 1u);
    std::ifstream in(outsideFile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "do outro\n");
}

TEST_F(FilePathTest, LibraryLogReplacedByAHardLinkIsNotWrittenThrough) {
    ASSERT_EQ(ZAVRO_Sys_Log(u"c:\\", 1), 0);
    const fs::path log = folder_.path() / "files/c/InterfaceZavro.log";
    const fs::path outsideFile = outside_.path() / "alheio.log";
    std::ofstream(outsideFile) << "do outro\n";
    // The swap happens after the log was accepted, so checking the file only when the log is
    // switched on would not be enough.
    fs::remove(log);
    fs::create_hard_link(outsideFile, log);
    ASSERT_EQ(ZAVRO_Impressora_Abrir_Gaveta(), 0);  // the log's failure does not fail the call
    std::ifstream in(outsideFile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "do outro\n");
}

}  // namespace
