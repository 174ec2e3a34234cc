/*
 * Holds the handlers behind the words of the zavro-emu command line, and the table that ties each
 * word to its handler. The handlers check their arguments first and return kUsage before any
 * printer folder is touched. After that they work either through a ControlPanel from openPanel,
 * for the device state and its changes, or straight on files of the folder that readableFolder
 * names. Results go to standard output and refusals to standard error, and the returned status
 * becomes the exit code of the tool.
 */
#include "ToolCommands.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "DayOutlook.h"
#include "DisplayPicture.h"
#include "ExitCodes.h"
#include "LegalExport.h"
#include "LegalKeyCommands.h"
#include "StateReport.h"
#include "VerifyCommand.h"
#include "model/DecimalText.h"
#include "model/PrinterClock.h"
#include "runtime/device/ClockSetting.h"
#include "runtime/device/ControlPanel.h"
#include "runtime/device/Device.h"
#include "runtime/device/StateDirectory.h"
#include "runtime/files/OutputFolder.h"
#include "runtime/paper/Tape.h"
#include "runtime/paper/TapeLayout.h"
#include "store/JournalReader.h"

namespace zavro::emu::tool {

namespace {

// The setters and a change of the clock use MayCreate, so they also work on a folder with no
// printer yet. The commands state, display, journal, reset and a plain clock use ExistingOnly.
enum class Look { MayCreate, ExistingOnly };

// The printer's store. A look that only reads (`ExistingOnly`) creates nothing: a missing or
// mistyped folder is reported, never turned into a new printer.
std::unique_ptr<ControlPanel> openPanel(Look look = Look::MayCreate) {
    std::string error;
    const auto folder = stateDirectoryFromEnvironment();
    auto panel = look == Look::ExistingOnly ? ControlPanel::openExisting(folder, error)
                                            : ControlPanel::open(folder, error);
    if (!panel) {
        // The reason is printed here, so a caller that gets a null panel only has to return
        // kFailed.
        std::cerr << "zavro-emu: " << error << "\n";
    }
    return panel;
}

// The printer folder for reading its files, or nothing after saying what is wrong with it.
std::optional<std::filesystem::path> readableFolder() {
    const auto folder = stateDirectoryFromEnvironment();
    // An empty problem text means that the folder can be used.
    if (const std::string problem = folderProblem(folder); !problem.empty()) {
        std::cerr << "zavro-emu: " << problem << "\n";
        return std::nullopt;
    }
    return folder;
}

// Printed text as a terminal may safely show it: control characters other than the line end
// become '?', so nothing in a file can drive the terminal.
std::string safeForTerminal(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The test needs the unsigned byte: where char is signed, the bytes of "ã" are negative
        // and would count as below 0x20. Bytes from 0x80 up pass, so UTF-8 text survives, while an
        // escape byte, a tab or a carriage return becomes '?': "\x1b[2J" is shown as "?[2J".
        if ((byte < 0x20 && c != '\n') || byte == 0x7F) {
            c = '?';
        }
    }
    return text;
}

// Copies a file of the printer folder to standard output, or says that it holds nothing.
int showFile(const char* fileName, const char* emptyMessage) {
    const auto folder = readableFolder();
    if (!folder) {
        return kFailed;
    }
    std::ifstream in(*folder / fileName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened and a file without bytes both end here with empty text, so a
    // printer that has printed nothing yet gets the message and kOk, not an error.
    if (text.str().empty()) {
        std::cout << emptyMessage << "\n";
    } else {
        std::cout << safeForTerminal(text.str());
    }
    return kOk;
}

// A setter says in one line what it changed ("papel: pouco papel"), or that it could not.
int confirm(bool changed, const std::string& what) {
    if (!changed) {
        std::cerr << "zavro-emu: a memória da impressora recusou a mudança\n";
        return kFailed;
    }
    std::cout << what << "\n";
    return kOk;
}

// An argument of a setter and what the printer then is, in words.
struct FlagWord {
    const char* argument;
    const char* said;
};

// "on"/"off" style arguments; the first word of the pair sets the flag.
int setFlag(const std::vector<std::string>& args, FlagWord on, FlagWord off,
            void (*apply)(PrinterCondition&, bool)) {
    // A misspelt word stops here, before openPanel could create a printer for it.
    if (args.size() != 1 || (args[0] != on.argument && args[0] != off.argument)) {
        return kUsage;
    }
    auto panel = openPanel();
    if (!panel) {
        return kFailed;
    }
    // The check above leaves only two words, so whatever is not the "on" word is the "off" word.
    // With `link broken` the value is true, linkBroken is set and "cabo: desligado" is printed.
    const bool value = args[0] == on.argument;
    return confirm(panel->changePrinter([&](PrinterCondition& p) { apply(p, value); }),
                   value ? on.said : off.said);
}

// Fails in two ways: openPanel has already explained a null panel, while a state that cannot be
// read is reported here with its folder.
int showState(const std::vector<std::string>& args) {
    if (!args.empty()) {
        return kUsage;
    }
    auto panel = openPanel(Look::ExistingOnly);
    DeviceState state;
    if (!panel) {
        return kFailed;
    }
    if (!panel->state(state)) {
        std::cerr << "zavro-emu: não foi possível ler o estado da impressora em " << panel->folder().string()
                  << "\n";
        return kFailed;
    }
    std::cout << "pasta: " << panel->folder().string() << "\n"
              << describeState(state, printerTime(std::time(nullptr), state.settings));
    return kOk;
}

// Three words drive two flags: "out" sets only paperOut, "low" sets only paperLow, and "ok"
// matches neither comparison and so clears both.
int paper(const std::vector<std::string>& args) {
    static constexpr FlagWord kLevels[] = {
        {"out", "papel: sem papel"}, {"low", "papel: pouco papel"}, {"ok", "papel: normal"}};
    // The size test sits inside the search, so with no argument or with two of them no row matches
    // and the result is the end of the table. It also keeps args[0] from being read when args is
    // empty.
    const auto level = std::find_if(std::begin(kLevels), std::end(kLevels), [&](const FlagWord& word) {
        return args.size() == 1 && args[0] == word.argument;
    });
    if (level == std::end(kLevels)) {
        return kUsage;
    }
    auto panel = openPanel();
    if (!panel) {
        return kFailed;
    }
    const bool changed = panel->changePrinter([&](PrinterCondition& p) {
        // Both flags are written on each change; going from "out" to "low" must also clear
        // paperOut, or the printer would be out of paper and low on paper at once.
        p.paperOut = args[0] == "out";
        p.paperLow = args[0] == "low";
    });
    return confirm(changed, level->said);
}

// The lambda has no captures, which lets it convert to the plain function pointer that setFlag
// takes. It writes one field and leaves the rest of the condition alone.
int cover(const std::vector<std::string>& args) {
    return setFlag(args, {"open", "tampa: aberta"}, {"closed", "tampa: fechada"},
                   [](PrinterCondition& p, bool v) { p.coverOpen = v; });
}

int drawer(const std::vector<std::string>& args) {
    return setFlag(args, {"open", "gaveta: aberta"}, {"closed", "gaveta: fechada"},
                   [](PrinterCondition& p, bool v) { p.drawerOpen = v; });
}

// The flag names the fault, not the good state: `offline on` takes the printer off-line and
// `offline off` brings it back.
int offline(const std::vector<std::string>& args) {
    return setFlag(args, {"on", "impressora: off-line"}, {"off", "impressora: on-line"},
                   [](PrinterCondition& p, bool v) { p.offline = v; });
}

int printError(const std::vector<std::string>& args) {
    return setFlag(args, {"on", "erro de impressão: sim"}, {"off", "erro de impressão: não"},
                   [](PrinterCondition& p, bool v) { p.printError = v; });
}

// "broken" is the word that sets the flag, so "ok" stores false in linkBroken.
int link(const std::vector<std::string>& args) {
    return setFlag(args, {"broken", "cabo: desligado"}, {"ok", "cabo: ligado"},
                   [](PrinterCondition& p, bool v) { p.linkBroken = v; });
}

// Prints the tape; with --follow keeps printing what the printer adds, like tail -f.
int tape(const std::vector<std::string>& args) {
    const bool follow = args.size() == 1 && args[0] == "--follow";
    if (!args.empty() && !follow) {
        return kUsage;
    }
    // A plain `tape` is a single copy of the file; the code below serves --follow.
    if (!follow) {
        return showFile(kTapeFileName, "(a bobina está vazia: nada impresso ainda)");
    }
    const auto folder = readableFolder();
    if (!folder) {
        return kFailed;
    }
    const auto file = *folder / kTapeFileName;
    std::ifstream in(file);
    std::string line;
    while (true) {
        while (std::getline(in, line)) {
            std::cout << safeForTerminal(line) << "\n";
        }
        if (!follow) {
            return kOk;
        }
        // Output to a pipe or a file is buffered, so without the flush a reader would not see the
        // new lines while the loop sleeps.
        std::cout.flush();
        // Reaching the end of the file leaves the stream in a failed state. Without clear() each
        // later getline would fail at once, even after the printer had added lines.
        in.clear();
        // The tape file may not exist when following starts, so opening it is tried again on each
        // round until it succeeds.
        if (!in.is_open()) {
            in.open(file);
        }
        // The file is polled four times a second, and following goes on until the process is
        // ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
}

// Draws the display from the stored device state, the same record that `state` reads, so the
// cursor and text are those of the last saved state.
int display(const std::vector<std::string>& args) {
    if (!args.empty()) {
        return kUsage;
    }
    auto panel = openPanel(Look::ExistingOnly);
    DeviceState state;
    if (!panel || !panel->state(state)) {
        return kFailed;
    }
    std::cout << drawDisplay(state.display);
    return kOk;
}

// The files the printer wrote on request, with their sizes; links are listed, never followed.
int files(const std::vector<std::string>& args) {
    if (!args.empty()) {
        return kUsage;
    }
    const auto folder = readableFolder();
    if (!folder) {
        return kFailed;
    }
    const auto root = OutputFolder(*folder).root();
    std::error_code error;
    std::vector<std::string> listed;
    // The iterator reports through `error` instead of throwing, so a root that does not exist yet
    // simply gives an empty list.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // symlink_status describes the link itself. With status() a link to a regular file would
        // pass as that file and be listed with the size of its target.
        const auto status = it->symlink_status(error);
        if (std::filesystem::is_regular_file(status)) {
            listed.push_back(safeForTerminal(std::filesystem::relative(it->path(), root).string()) + "  " +
                             std::to_string(it->file_size(error)) + " bytes");
        } else if (std::filesystem::is_symlink(status)) {
            listed.push_back(safeForTerminal(std::filesystem::relative(it->path(), root).string()) +
                             "  (link, não seguido)");
        }
    }
    // Directory iteration has no defined order; sorting makes two listings of the same files come
    // out alike.
    std::sort(listed.begin(), listed.end());
    for (const auto& line : listed) {
        std::cout << line << "\n";
    }
    std::cout << (listed.empty() ? "(ainda nenhum arquivo em " : "(em ") << root.string() << ")\n";
    return kOk;
}

// A name of the kinds' table in UTF-8; the names hold no character outside the first plane.
std::string utf8Of(const char16_t* name) {
    std::string text;
    for (; *name != u'\0'; ++name) {
        const auto c = static_cast<unsigned>(*name);
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes: the upper bits go into the first, the low six into the second. For "ã",
            // U+00E3, that is 0xC0 | 3 = 0xC3 and 0x80 | 0x23 = 0xA3.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes reach up to U+FFFF. A surrogate pair would come out as two separate
            // three-byte groups, which is not valid UTF-8, so the names must stay within the first
            // plane.
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// "==== COO 000001 Cupom fiscal 16/12/2025 14:03:07" over each document's text; the day opening
// has no COO.
std::string heading(const JournalDocument& document) {
    std::string line = "==== ";
    if (document.kind != IssuedKind::DayOpening) {
        line += "COO " + zeroPadded(document.coo, 6) + " ";
    }
    return line + utf8Of(issuedKindRow(document.kind).name) + " " + formatDateTime(document.issuedAt) + "\n";
}

// The electronic journal, whole or for one COO, document by document as the store keeps them.
int journal(const std::vector<std::string>& args) {
    const auto coo = args.size() == 1 ? parseWholeNumber(args[0], 6) : std::nullopt;
    // An empty `coo` can mean no argument, which asks for the whole journal, or an argument that
    // is not a number. The size test tells the two apart.
    if (args.size() > 1 || (args.size() == 1 && !coo)) {
        return kUsage;
    }
    // The store is looked at (and named when missing or unreadable) before it is read.
    if (!openPanel(Look::ExistingOnly)) {
        return kFailed;
    }
    std::string error;
    // The reader opens the store file on its own. The panel made for the check above was a
    // temporary and is already destroyed by now, so the two are not held at the same time.
    const auto reader = JournalReader::open(stateDirectoryFromEnvironment() / kStoreFileName, error);
    if (!reader) {
        std::cerr << "zavro-emu: " << error << "\n";
        return kFailed;
    }
    const auto documents = reader->printed(coo ? std::optional<std::int64_t>(*coo) : std::nullopt);
    // Finding no document is an answer, not a failure, so the status is kOk; the wording depends
    // on whether one COO or the whole journal was asked for.
    if (documents.empty()) {
        std::cout << (coo ? "(nenhum documento com esse COO na fita-detalhe)"
                          : "(a fita-detalhe está vazia: nada impresso ainda)")
                  << "\n";
        return kOk;
    }
    for (const auto& printed : documents) {
        std::cout << safeForTerminal(heading(printed.document) + printed.text);
    }
    return kOk;
}

// Cheques, endorsements and authentications: what the slip station printed.
int slips(const std::vector<std::string>& args) {
    if (!args.empty()) {
        return kUsage;
    }
    return showFile(kSlipFileName,
                    "(a estação de cheque está vazia: nenhum cheque, verso ou autenticação ainda)");
}

int reset(const std::vector<std::string>& args) {
    // Only the exact option goes further. Anything else prints what would be erased and how to
    // confirm it, and leaves the printer as it was.
    if (args.size() != 1 || args[0] != "--factory") {
        std::cerr << "zavro-emu: o reset apaga contadores, GT, memória fiscal e fita-detalhe; "
                     "confirme com: zavro-emu reset --factory\n";
        return kUsage;
    }
    // ExistingOnly matters here too: a reset aimed at a mistyped folder is reported instead of
    // leaving a new printer there.
    auto panel = openPanel(Look::ExistingOnly);
    if (!panel) {
        return kFailed;
    }
    // The panel can refuse the reset; any outcome but Done is put into words and ends with
    // kFailed.
    if (const ResetOutcome outcome = panel->factoryReset(); outcome != ResetOutcome::Done) {
        std::cerr << "zavro-emu: reset recusado: " << resetRefusal(outcome) << "\n";
        return kFailed;
    }
    std::cout << "a impressora voltou ao estado de fábrica\n";
    return kOk;
}

// "2026-12-18 14:03:07 (o do computador +3600 s)": the printer's time and how far it stands
// from the host's.
std::string clockLine(std::time_t hostNow, const Settings& settings) {
    // The sign is added by hand only for a positive offset, since to_string already writes the
    // minus: 3600 gives "+3600 s" and -60 gives "-60 s".
    const auto offset = settings.clockOffsetSeconds;
    return clockText(printerTime(hostNow, settings)) +
           (offset == 0
                ? " (o do computador)"
                : " (o do computador " + std::string(offset > 0 ? "+" : "") + std::to_string(offset) + " s)");
}

// The time a change of the clock asks for: a given one, the next day's morning, or the host's.
struct ClockRequest {
    // When this is set, nothing is changed and the other two fields are not looked at.
    bool show = false;
    // Says that `to` is still to be filled in; clock() does it once it has read the printer's
    // time.
    bool nextDay = false;
    std::optional<std::time_t> to;  // nothing: the host's time (or, with nextDay, computed later)
};

// Returns nothing for any form it does not know, including `set` with a time that does not parse,
// and clock() turns that into kUsage.
std::optional<ClockRequest> clockRequestOf(const std::vector<std::string>& args) {
    if (args.empty()) {
        return ClockRequest{.show = true, .nextDay = false, .to = std::nullopt};
    }
    // Both words leave `to` empty, so nextDay is what tells them apart.
    if (args.size() == 1 && (args[0] == "host" || args[0] == "next-day")) {
        return ClockRequest{.show = false, .nextDay = args[0] == "next-day", .to = std::nullopt};
    }
    // Date and time must arrive as one quoted argument; without the quotes `set` has three
    // arguments and is refused.
    if (args.size() == 2 && args[0] == "set") {
        if (const auto to = parseClockText(args[1])) {
            return ClockRequest{.show = false, .nextDay = false, .to = to};
        }
    }
    return std::nullopt;
}

// The printer's own clock: shown, set, moved to the next day's morning, or following the host's
// again. A change says what it did and when the next fiscal day may open.
int clock(const std::vector<std::string>& args) {
    auto request = clockRequestOf(args);
    if (!request) {
        return kUsage;
    }
    auto panel = openPanel(request->show ? Look::ExistingOnly : Look::MayCreate);
    DeviceState state;
    if (!panel || !panel->state(state)) {
        return kFailed;
    }
    // The host's time is read once, so the old time, the new time and the outlook all refer to the
    // same instant.
    const std::time_t hostNow = std::time(nullptr);
    if (request->show) {
        std::cout << "relógio da impressora: " << clockLine(hostNow, state.settings) << "\n";
    } else {
        const std::time_t was = printerTime(hostNow, state.settings);
        // The next day is counted from the printer's clock, not the host's, so repeating `clock
        // next-day` moves on a day from wherever the printer stands.
        if (request->nextDay) {
            request->to = nextDayMorning(was);
        }
        // An empty `to` is passed on as it is and asks for the host's time again.
        if (const ClockOutcome outcome = setPrinterClock(*panel, request->to, hostNow);
            outcome != ClockOutcome::Done) {
            std::cerr << "zavro-emu: relógio não acertado: " << clockRefusal(outcome) << "\n";
            return kFailed;
        }
        // `state` still holds the settings from before the change; it is read again because the
        // new clock line and the outlook below are computed from it.
        panel->state(state);
        std::cout << "relógio da impressora acertado de " << clockText(was) << " para "
                  << clockLine(hostNow, state.settings) << "\n";
    }
    std::cout << "próximo dia fiscal: " << dayOutlook(state, printerTime(hostNow, state.settings)) << "\n";
    return kOk;
}

// One row per command: the word, its usage, its help text and its handler. The help prints the
// rows in this order and the lookup takes the first row whose name is equal, so names must be
// unique. A new command needs only a handler and a row here.
constexpr std::array kCommands{
    ToolCommand{"state", "state",
                "o estado decodificado: palavras, sinalizadores, relógio, dia e redução Z pendente, "
                "documento, totais, contadores",
                showState},
    ToolCommand{"paper", "paper out|low|ok", "tira o papel, deixa pouco papel ou o repõe", paper},
    ToolCommand{"cover", "cover open|closed", "abre ou fecha a tampa", cover},
    ToolCommand{"drawer", "drawer open|closed", "abre ou fecha a gaveta", drawer},
    ToolCommand{"offline", "offline on|off", "põe a impressora off-line ou de volta on-line", offline},
    ToolCommand{"print-error", "print-error on|off", "provoca ou limpa um erro de impressão", printError},
    ToolCommand{"link", "link broken|ok", "desliga ou liga o cabo: desligado, a consulta de estado falha",
                link},
    ToolCommand{"tape", "tape [--follow]", "mostra a bobina; com --follow continua mostrando as linhas novas",
                tape},
    ToolCommand{"display", "display", "o display do cliente, 2 x 20, com o cursor", display},
    ToolCommand{"files", "files", "os arquivos gravados em files/, com seus tamanhos", files},
    ToolCommand{"journal", "journal [COO]", "a fita-detalhe, inteira ou de um COO", journal},
    ToolCommand{"export", "export --legal ARQUIVO [--from AAAA-MM-DD --to AAAA-MM-DD]",
                "grava a memória no leiaute legal (inteira ou de um período) no arquivo indicado",
                exportLegal},
    ToolCommand{"key", "key",
                "mostra a chave pública do ECF (PEM), com que se confere o EAD dos arquivos legais", showKey},
    ToolCommand{
        "verify", "verify [ARQUIVO]",
        "sem arquivo, confere a memória inteira: cada registro na cadeia, os selos, os contadores e o "
        "fim gravado fora do banco; com um arquivo legal, confere o leiaute, as somas e a assinatura "
        "e diz a primeira linha que falha",
        verify},
    ToolCommand{"slips", "slips", "o que a estação de cheque imprimiu: cheques, versos, autenticações",
                slips},
    ToolCommand{"reset", "reset --factory", "volta a impressora ao estado de fábrica (exige a opção)", reset},
    ToolCommand{"clock", "clock [set \"AAAA-MM-DD HH:MM:SS\" | next-day | host]",
                "mostra o relógio da impressora e quando o próximo dia fiscal pode abrir; acerta-o, "
                "leva-o às 08:00 do dia seguinte ou o faz seguir de novo o do computador",
                clock},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const ToolCommand> toolCommands() {
    return kCommands;
}

}  // namespace zavro::emu::tool
