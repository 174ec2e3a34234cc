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

#include "DisplayPicture.h"
#include "LegalExport.h"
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

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

enum class Look { MayCreate, ExistingOnly };

// The printer's store. A look that only reads (`ExistingOnly`) creates nothing: a missing or
// mistyped folder is reported, never turned into a new printer.
std::unique_ptr<ControlPanel> openPanel(Look look = Look::MayCreate) {
    std::string error;
    const auto folder = stateDirectoryFromEnvironment();
    auto panel = look == Look::ExistingOnly ? ControlPanel::openExisting(folder, error)
                                            : ControlPanel::open(folder, error);
    if (!panel) {
        std::cerr << "zavro-emu: " << error << "\n";
    }
    return panel;
}

// The printer folder for reading its files, or nothing after saying what is wrong with it.
std::optional<std::filesystem::path> readableFolder() {
    const auto folder = stateDirectoryFromEnvironment();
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
    if (text.str().empty()) {
        std::cout << emptyMessage << "\n";
    } else {
        std::cout << safeForTerminal(text.str());
    }
    return kOk;
}

// A setter says in one line what it changed, or that it could not.
int confirm(bool changed, const char* what, const std::string& value) {
    if (!changed) {
        std::cerr << "zavro-emu: the printer's store refused the change\n";
        return kFailed;
    }
    std::cout << what << ": " << value << "\n";
    return kOk;
}

// "on"/"off" style arguments; the first word of each pair sets the flag.
int setFlag(const std::vector<std::string>& args, const char* name, const char* on, const char* off,
            void (*apply)(PrinterCondition&, bool)) {
    if (args.size() != 1 || (args[0] != on && args[0] != off)) {
        return kUsage;
    }
    auto panel = openPanel();
    if (!panel) {
        return kFailed;
    }
    const bool value = args[0] == on;
    return confirm(panel->changePrinter([&](PrinterCondition& p) { apply(p, value); }), name, args[0]);
}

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
        std::cerr << "zavro-emu: the printer's state cannot be read from " << panel->folder().string()
                  << "\n";
        return kFailed;
    }
    std::cout << "folder: " << panel->folder().string() << "\n" << describeState(state);
    return kOk;
}

int paper(const std::vector<std::string>& args) {
    if (args.size() != 1 || (args[0] != "out" && args[0] != "low" && args[0] != "ok")) {
        return kUsage;
    }
    auto panel = openPanel();
    if (!panel) {
        return kFailed;
    }
    const bool changed = panel->changePrinter([&](PrinterCondition& p) {
        p.paperOut = args[0] == "out";
        p.paperLow = args[0] == "low";
    });
    return confirm(changed, "paper", args[0]);
}

int cover(const std::vector<std::string>& args) {
    return setFlag(args, "cover", "open", "closed", [](PrinterCondition& p, bool v) { p.coverOpen = v; });
}

int drawer(const std::vector<std::string>& args) {
    return setFlag(args, "drawer", "open", "closed", [](PrinterCondition& p, bool v) { p.drawerOpen = v; });
}

int offline(const std::vector<std::string>& args) {
    return setFlag(args, "offline", "on", "off", [](PrinterCondition& p, bool v) { p.offline = v; });
}

int printError(const std::vector<std::string>& args) {
    return setFlag(args, "print-error", "on", "off", [](PrinterCondition& p, bool v) { p.printError = v; });
}

int link(const std::vector<std::string>& args) {
    return setFlag(args, "link", "broken", "ok", [](PrinterCondition& p, bool v) { p.linkBroken = v; });
}

// Prints the tape; with --follow keeps printing what the printer adds, like tail -f.
int tape(const std::vector<std::string>& args) {
    const bool follow = args.size() == 1 && args[0] == "--follow";
    if (!args.empty() && !follow) {
        return kUsage;
    }
    if (!follow) {
        return showFile(kTapeFileName, "(the tape is empty: nothing printed yet)");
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
        std::cout.flush();
        in.clear();
        if (!in.is_open()) {
            in.open(file);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
}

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
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const auto status = it->symlink_status(error);
        if (std::filesystem::is_regular_file(status)) {
            listed.push_back(safeForTerminal(std::filesystem::relative(it->path(), root).string()) + "  " +
                             std::to_string(it->file_size(error)) + " bytes");
        } else if (std::filesystem::is_symlink(status)) {
            listed.push_back(safeForTerminal(std::filesystem::relative(it->path(), root).string()) +
                             "  (link, not followed)");
        }
    }
    std::sort(listed.begin(), listed.end());
    for (const auto& line : listed) {
        std::cout << line << "\n";
    }
    std::cout << (listed.empty() ? "(no files yet in " : "(in ") << root.string() << ")\n";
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
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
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
    if (args.size() > 1 || (args.size() == 1 && !coo)) {
        return kUsage;
    }
    // The store is looked at (and named when missing or unreadable) before it is read.
    if (!openPanel(Look::ExistingOnly)) {
        return kFailed;
    }
    std::string error;
    const auto reader = JournalReader::open(stateDirectoryFromEnvironment() / kStoreFileName, error);
    if (!reader) {
        std::cerr << "zavro-emu: " << error << "\n";
        return kFailed;
    }
    const auto documents = reader->printed(coo ? std::optional<std::int64_t>(*coo) : std::nullopt);
    if (documents.empty()) {
        std::cout << (coo ? "(no journal entry for that COO)" : "(the journal is empty: nothing printed yet)")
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
                    "(the slip station is empty: no cheque, endorsement or authentication yet)");
}

int reset(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0] != "--factory") {
        std::cerr << "zavro-emu: reset erases counters, GT, fiscal memory and journal; "
                     "confirm with: zavro-emu reset --factory\n";
        return kUsage;
    }
    auto panel = openPanel(Look::ExistingOnly);
    if (!panel) {
        return kFailed;
    }
    if (const ResetOutcome outcome = panel->factoryReset(); outcome != ResetOutcome::Done) {
        std::cerr << "zavro-emu: reset refused: " << resetRefusal(outcome) << "\n";
        return kFailed;
    }
    std::cout << "the printer is back to its factory state\n";
    return kOk;
}

// The printer's own clock: shown, set, or following the host's again.
int clock(const std::vector<std::string>& args) {
    const bool show = args.empty();
    const bool host = args.size() == 1 && args[0] == "host";
    const auto to = args.size() == 2 && args[0] == "set" ? parseClockText(args[1]) : std::nullopt;
    if (!show && !host && !to) {
        return kUsage;
    }
    auto panel = openPanel(show ? Look::ExistingOnly : Look::MayCreate);
    DeviceState state;
    if (!panel || !panel->state(state)) {
        return kFailed;
    }
    const std::time_t hostNow = std::time(nullptr);
    if (!show) {
        if (const ClockOutcome outcome = setPrinterClock(*panel, to, hostNow);
            outcome != ClockOutcome::Done) {
            std::cerr << "zavro-emu: clock not set: " << clockRefusal(outcome) << "\n";
            return kFailed;
        }
        panel->state(state);
    }
    const auto offset = state.settings.clockOffsetSeconds;
    std::cout << "printer clock: " << clockText(printerTime(hostNow, state.settings))
              << (offset == 0
                      ? " (the host's)"
                      : " (the host's " + std::string(offset > 0 ? "+" : "") + std::to_string(offset) + " s)")
              << "\n";
    return kOk;
}

constexpr std::array kCommands{
    ToolCommand{"state", "state",
                "o estado decodificado: palavras, sinalizadores, dia, documento, totais, contadores",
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
    ToolCommand{"export", "export --legal FILE [--from YYYY-MM-DD --to YYYY-MM-DD]",
                "grava a memória no leiaute legal (inteira ou de um período) no arquivo indicado",
                exportLegal},
    ToolCommand{"slips", "slips", "o que a estação de cheque imprimiu: cheques, versos, autenticações",
                slips},
    ToolCommand{"reset", "reset --factory", "volta a impressora ao estado de fábrica (exige a opção)", reset},
    ToolCommand{"clock", "clock [set \"YYYY-MM-DD HH:MM:SS\" | host]",
                "mostra o relógio da impressora, acerta-o ou o faz seguir de novo o do computador", clock},
    ToolCommand{"verify", "verify",
                "confere a memória inteira: cada registro na cadeia, os selos, os contadores e o fim gravado "
                "fora do banco",
                verify},
};

}  // namespace

std::span<const ToolCommand> toolCommands() {
    return kCommands;
}

}  // namespace zavro::emu::tool
