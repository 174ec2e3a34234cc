// zavro-emu as a user meets it: its answers, its refusals, and what a look leaves behind.
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "ToolRun.h"

namespace {

namespace fs = std::filesystem;

// Runs the tool as a separate process on the fixture's own folder. Calls to the library in the
// test process and runs of the tool therefore meet in the files kept there, which is how one can
// set up what the other reports.
class ToolTest : public InterfaceTest {
  protected:
    // The single quotes keep a path with spaces as one shell word; the path itself must not
    // contain a single quote.
    std::string folderVariable(const fs::path& folder) const {
        return "ZAVRO_EMU_DIR='" + folder.string() + "'";
    }
    ToolRun run(const std::string& arguments) const {
        return runTool(folderVariable(folder_.path()), arguments);
    }
};

TEST_F(ToolTest, VersionAndHelpAnswerOnStandardOutput) {
    EXPECT_EQ(runTool("", "--version").output, "zavro-emu 1.0\n");
    for (const std::string help : {"--help", "-h", "help"}) {
        const ToolRun shown = runTool("", help);
        EXPECT_EQ(shown.exitCode, 0) << help;
        EXPECT_NE(shown.output.find("Uso: zavro-emu COMANDO"), std::string::npos) << help;
        EXPECT_NE(shown.output.find("zavro-emu reset --factory"), std::string::npos) << help;
        EXPECT_NE(shown.output.find("volta a impressora ao estado de fábrica"), std::string::npos) << help;
        EXPECT_EQ(runTool("", help + " >/dev/null").output, "") << help << ": all of it on standard output";
    }
    // Exit code 2 stands for a command line the tool cannot understand; the tests below expect 1
    // when the command is well formed but cannot be carried out.
    EXPECT_EQ(runTool("", "nonsense").exitCode, 2);
}

TEST_F(ToolTest, HelpSaysWhatEachCommandDoes) {
    std::istringstream help(runTool("", "--help").output);
    std::vector<std::string> lines;
    for (std::string line; std::getline(help, line);) {
        lines.push_back(line);
    }
    int commands = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A command's line is indented by two spaces and its description by six on the line after
        // it, so the size check above 6 demands text beyond the indent.
        if (lines[i].starts_with("  zavro-emu ")) {
            ++commands;
            // This has to be an ASSERT: if the last line named a command, the next check would
            // index past the end of the vector.
            ASSERT_LT(i + 1, lines.size()) << lines[i];
            EXPECT_TRUE(lines[i + 1].starts_with("      ") && lines[i + 1].size() > 6)
                << lines[i] << ": no description below it";
        }
    }
    // Without this count, a change in the indentation would match no line and the test would pass
    // having checked nothing.
    EXPECT_GT(commands, 0);
}

TEST_F(ToolTest, AReadOnlyLookCreatesNothing) {
    const fs::path mistyped = folder_.path() / "mistyped";
    // The list goes beyond plain looks: reset --factory and export must also fail on a folder that
    // does not exist instead of making it first. The folder is checked once, after the whole list
    // has run.
    for (const char* look : {"state", "journal", "display", "tape", "slips", "files", "reset --factory",
                             "export --legal x.txt", "verify", "key"}) {
        const ToolRun shown = runTool(folderVariable(mistyped), look);
        EXPECT_EQ(shown.exitCode, 1) << look;
        EXPECT_NE(shown.output.find("não existe"), std::string::npos) << look << ": " << shown.output;
    }
    EXPECT_FALSE(fs::exists(mistyped));
}

// The port's open checks the seals and the open day; verify checks every row, those of a sealed
// day too, and exits 1 naming the first one that fails.
TEST_F(ToolTest, VerifyChecksEveryRowOfTheMemorySealedDaysIncluded) {
    closedReceiptPaidWith(u"1");
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    // A passing run before the edit shows that the failure expected later comes from the edit
    // alone.
    const ToolRun sound = run("verify");
    EXPECT_EQ(sound.exitCode, 0) << sound.output;
    EXPECT_NE(sound.output.find("memória íntegra"), std::string::npos) << sound.output;
    EXPECT_EQ(run("verify um dois").exitCode, 2);  // one argument is a legal file, two are a mistake
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder_.path() / "printer.sqlite").c_str(), &db), SQLITE_OK);
    // The item's gross edited with its guard off, the guard then made again as it was.
    sqlite3_stmt* query = nullptr;
    // The trigger's text is taken from the schema, so that the guard put back is identical and the
    // changed row is what remains for verify to find.
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'document_items_no_update'", -1,
                       &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    // The text is copied into a string here because sqlite3_finalize releases the column's memory.
    const std::string guard = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    sqlite3_finalize(query);
    // The order matters: the trigger has to go before the UPDATE it guards against, and is created
    // again from its saved text last. One sqlite3_exec call runs the three statements in turn.
    const std::string edit =
        "DROP TRIGGER document_items_no_update; UPDATE document_items SET gross_cents = 1; " + guard;
    ASSERT_EQ(sqlite3_exec(db, edit.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    const ToolRun tampered = run("verify");
    EXPECT_EQ(tampered.exitCode, 1);
    EXPECT_NE(tampered.output.find("document_items"), std::string::npos) << tampered.output;
}

TEST_F(ToolTest, ExportWritesTheLegalFileTheLibraryWrites) {
    closedReceiptPaidWith(u"1");
    ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
    // The library writes both reference files first: the whole memory as legal.txt and the single
    // day 16/12/2025 under files/ato. The tool's exports must then match them byte for byte,
    // although it takes its dates as 2025-12-16 where the library takes 16122025.
    ASSERT_EQ(ZAVRO_Separar_AtoCOTEPE(u"legal.txt"), 0);
    ASSERT_EQ(ZAVRO_Obter_Dados_MF_MFD(u"16122025", u"16122025", 0, 0, 2, 0, u"ato"), 0);
    const fs::path whole = folder_.path() / "whole.txt";
    EXPECT_EQ(run("export --legal '" + whole.string() + "'").exitCode, 0);
    EXPECT_EQ(readFile("whole.txt"), readFile("files/legal.txt"));
    const std::string range = "export --legal '" + (folder_.path() / "range.txt").string() + "'";
    EXPECT_EQ(run(range + " --from 2025-12-16 --to 2025-12-16").exitCode, 0);
    EXPECT_EQ(readFile("range.txt"), readFile("files/ato/ATO_MFD_DAT_16122025_16122025.txt"));
    // The successful export is removed so that the last check can show that none of the three
    // failing runs wrote the file.
    fs::remove(folder_.path() / "range.txt");
    const ToolRun nothing = run(range + " --from 2001-01-01 --to 2001-01-31");
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_NE(nothing.output.find("nada nesse período"), std::string::npos) << nothing.output;
    // A reversed range has readable dates and exits 1, like an empty period; 16/12/2025 is not in
    // the expected form and exits 2.
    EXPECT_EQ(run(range + " --from 2025-12-17 --to 2025-12-16").exitCode, 1);
    EXPECT_EQ(run(range + " --from 16/12/2025 --to 2025-12-16").exitCode, 2);
    EXPECT_FALSE(fs::exists(folder_.path() / "range.txt"));
}

TEST_F(ToolTest, AFolderThatIsAFileIsNamedAsSuch) {
    const fs::path file = folder_.path() / "printer";
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the tool starts.
    std::ofstream{file} << "x";
    for (const char* look : {"state", "tape", "files", "paper out"}) {
        const ToolRun shown = runTool(folderVariable(file), look);
        EXPECT_EQ(shown.exitCode, 1) << look;
        EXPECT_NE(shown.output.find("é um arquivo, não uma pasta"), std::string::npos)
            << look << ": " << shown.output;
    }
}

TEST_F(ToolTest, NoHomeAtAllIsAClearErrorNotTheWorkingFolder) {
    // The first argument lands right after env, which accepts -u options as well as assignments.
    // All three variables are removed because the expected message offers each of them as a
    // remedy.
    const ToolRun shown = runTool("-u HOME -u XDG_STATE_HOME -u ZAVRO_EMU_DIR", "paper out");
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_NE(shown.output.find("defina ZAVRO_EMU_DIR, XDG_STATE_HOME ou HOME"), std::string::npos)
        << shown.output;
}

TEST_F(ToolTest, UnreadableStoreIsExplained) {
    // SQLite accepts a zero-byte file as a new, empty database, so opening it would not fail by
    // itself; the refusal needs a check of its own.
    std::ofstream{folder_.path() / "printer.sqlite"};  // 0 bytes
    const ToolRun shown = run("state");
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_NE(shown.output.find("printer.sqlite: the file is empty"), std::string::npos) << shown.output;
    // A size still at 0 shows that the refused run did not initialise the store on its way out.
    EXPECT_EQ(fs::file_size(folder_.path() / "printer.sqlite"), 0u);
}

TEST_F(ToolTest, SettersConfirmAndEmptyStationsSaySo) {
    // Equality covers standard error too, since runTool merges both streams: a stray warning would
    // fail these checks.
    EXPECT_EQ(run("paper low").output, "papel: pouco papel\n");
    EXPECT_EQ(run("cover open").output, "tampa: aberta\n");
    EXPECT_EQ(run("link broken").output, "cabo: desligado\n");
    EXPECT_EQ(run("tape").output, "(a bobina está vazia: nada impresso ainda)\n");
    EXPECT_EQ(run("journal").output, "(a fita-detalhe está vazia: nada impresso ainda)\n");
    EXPECT_NE(run("slips").output.find("estação de cheque está vazia"), std::string::npos);
    EXPECT_NE(run("files").output.find("(ainda nenhum arquivo em "), std::string::npos);
}

// The journal document by document, each under its kind as the store keeps it.
TEST_F(ToolTest, JournalShowsEachDocumentUnderItsKind) {
    closedReceiptPaidWith(u"1");
    const std::string whole = run("journal").output;
    // rfind with position 0 can match only at the very start, so this requires the journal to
    // begin with the opening of the day.
    EXPECT_EQ(whole.rfind("==== Abertura do dia 16/12/2025 14:03:07\n", 0), 0u) << whole;
    const auto receipt = whole.find("==== COO 000001 Cupom fiscal 16/12/2025 14:03:07\n");
    ASSERT_NE(receipt, std::string::npos) << whole;
    EXPECT_NE(whole.find("Produto XYZ", receipt), std::string::npos);
    // The receipt is the last document in the journal, so everything from its heading onward must
    // equal what the tool prints when asked for COO 1 alone.
    EXPECT_EQ(run("journal 1").output, whole.substr(receipt));
    EXPECT_EQ(run("journal 2").output, "(nenhum documento com esse COO na fita-detalhe)\n");
}

TEST_F(ToolTest, FilesListsWhatThePrinterWrote) {
    openPortAndDay();
    ASSERT_EQ(ZAVRO_RelatorioFiscal_Salvar_LeituraX(u"c:\\temp\\x.txt"), 0);
    const ToolRun listed = run("files");
    EXPECT_EQ(listed.exitCode, 0);
    // The drive letter becomes a folder and the backslashes become slashes: c:\temp\x.txt is
    // listed as c/temp/x.txt.
    EXPECT_NE(listed.output.find("c/temp/x.txt  "), std::string::npos) << listed.output;
}

TEST_F(ToolTest, FactoryResetIsRefusedWhileAProgramHoldsThePort) {
    closedReceiptPaidWith(u"1");
    const ToolRun refused = run("reset --factory");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("reset recusado: um programa está com a porta da impressora aberta"),
              std::string::npos)
        << refused.output;
    // The library still reads 350 after the refusal, so the sale was not erased. The same command
    // succeeds once the port is closed, which ties the refusal to the open port.
    EXPECT_EQ(query(ZAVRO_Obter_GT, 18), "000000000000000350");
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    EXPECT_EQ(run("reset --factory").exitCode, 0);
}

// The printer's own clock, moved by a technician: never under a program that holds the port.
TEST_F(ToolTest, ClockIsShownSetAndGivenBackToTheHost) {
    openPort();
    for (const char* change : {"clock set '2031-05-06 07:08:09'", "clock next-day", "clock host"}) {
        const ToolRun held = run(change);
        EXPECT_EQ(held.exitCode, 1) << change;
        EXPECT_NE(held.output.find("relógio não acertado: um programa está com a porta da impressora aberta"),
                  std::string::npos)
            << change << ": " << held.output;
    }
    // Showing the clock is allowed while the port is held, and it still follows the host: the
    // three refused changes moved nothing.
    EXPECT_NE(run("clock").output.find("(o do computador)\n"), std::string::npos);
    ASSERT_EQ(ZAVRO_Serial_Fechar_Porta(), 0);
    const ToolRun set = run("clock set '2031-05-06 07:08:09'");
    EXPECT_EQ(set.exitCode, 0) << set.output;
    EXPECT_TRUE(set.output.starts_with("relógio da impressora acertado de ")) << set.output;
    EXPECT_NE(set.output.find(" para 2031-05-06 07:08"), std::string::npos) << set.output;
    // The match stops at the minute. Setting the clock to second 09 leaves 50 seconds before 07:08
    // would turn into 07:09, room enough for the next run of the tool.
    EXPECT_TRUE(run("clock").output.starts_with("relógio da impressora: 2031-05-06 07:08"));
    // 30 February has the right form but is no real date, and counts as a mistake in the command
    // line.
    EXPECT_EQ(run("clock set '2031-02-30 07:08:09'").exitCode, 2);
    const ToolRun host = run("clock host");
    EXPECT_EQ(host.exitCode, 0);
    EXPECT_NE(host.output.find("(o do computador)\n"), std::string::npos) << host.output;
}

// What the printer holds of its day when its clock is moved, set up by the library in this process
// (whose clock stands at 16/12/2025 14:03:07).
class NextDayTest;

// One row per state of the fiscal day. prepare is a plain function pointer, so its lambdas cannot
// capture and receive the test object instead, hence the forward declaration above.
struct DayCase {
    const char* name;
    void (*prepare)(NextDayTest&);
    const char* before;   // when the next day may open, at 16/12/2025 20:00
    const char* after;    // the same after `clock next-day`
    const char* pending;  // the state's line on the Z after it
};

class NextDayTest : public ToolTest, public ::testing::WithParamInterface<DayCase> {
  public:
    // Public so that the prepare lambdas, which are not members of the class, can call it.
    void openDay() { openPortAndDay(); }
};

// next-day always moves the clock to 08:00 of the next date, and both `clock set` and next-day say
// when the next fiscal day may open.
TEST_P(NextDayTest, MovesToTheNextMorningAndSaysWhenTheDayMayOpen) {
    GetParam().prepare(*this);
    // The port must be closed before the clock can be set. The result is not checked because the
    // no_day_yet case has not opened it in prepare.
    ZAVRO_Serial_Fechar_Porta();
    // The tool does not share this process's fixed clock, so the printer's clock is first put on
    // the date the library used. From 2025-12-16 20:00 the next morning is then 2025-12-17 08:00,
    // whatever the host's date.
    const ToolRun set = run("clock set '2025-12-16 20:00:00'");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    // The line breaks at both ends make this match the whole line, so extra words after the
    // expected text would fail.
    EXPECT_NE(set.output.find(std::string("\npróximo dia fiscal: ") + GetParam().before + "\n"),
              std::string::npos)
        << set.output;
    const ToolRun moved = run("clock next-day");
    ASSERT_EQ(moved.exitCode, 0) << moved.output;
    EXPECT_NE(moved.output.find(" para 2025-12-17 08:00:00 (o do computador "), std::string::npos)
        << moved.output;
    EXPECT_NE(moved.output.find(std::string("\npróximo dia fiscal: ") + GetParam().after + "\n"),
              std::string::npos)
        << moved.output;
    const std::string state = run("state").output;
    EXPECT_NE(state.find("\nrelógio da impressora: 2025-12-17 08:00"), std::string::npos) << state;
    EXPECT_NE(state.find(std::string("\nredução Z pendente: ") + GetParam().pending + "\n"),
              std::string::npos)
        << state;
    // A second move gives 2025-12-18, which shows that it counts from the printer's date and not
    // from the host's.
    EXPECT_NE(run("clock next-day").output.find(" para 2025-12-18 08:00:00 "), std::string::npos)
        << "it moves again from the day it reached";
}

// Only the open day gets a pending Z: at 20:00 on the 16th its date still matches the clock, and
// at 08:00 on the 17th the clock has passed it. With no day opened, or with the day already
// reduced, the 17th can be opened at once.
const DayCase kDayCases[] = {
    {"no_day_yet", [](NextDayTest&) {},
     "o dia 16/12/2025 pode ser aberto agora (ZAVRO_RelatorioFiscal_Abrir_Dia)",
     "o dia 17/12/2025 pode ser aberto agora (ZAVRO_RelatorioFiscal_Abrir_Dia)", "não"},
    {"day_open", [](NextDayTest& test) { test.openDay(); },
     "o dia fiscal de 16/12/2025 está aberto; depois da redução Z, o próximo dia pode ser aberto a partir de "
     "17/12/2025 (zavro-emu clock next-day)",
     "o dia fiscal de 16/12/2025 está aberto e a sua redução Z está pendente (o relógio já passou da data do "
     "dia): faça a redução Z e então o dia 17/12/2025 pode ser aberto",
     "sim (o relógio já passou do dia 16/12/2025)"},
    {"day_reduced",
     [](NextDayTest& test) {
         test.openDay();
         // A failed ASSERT returns from this lambda only; the failure is recorded, but the test
         // body carries on.
         ASSERT_EQ(ZAVRO_RelatorioFiscal_RZEx(2), 0);
     },
     "o dia 16/12/2025 já teve a sua redução Z: o próximo dia pode ser aberto a partir de 17/12/2025 "
     "(zavro-emu clock next-day)",
     "o dia 17/12/2025 pode ser aberto agora (ZAVRO_RelatorioFiscal_Abrir_Dia)", "não"},
};

// The case's name becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Days, NextDayTest, ::testing::ValuesIn(kDayCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
