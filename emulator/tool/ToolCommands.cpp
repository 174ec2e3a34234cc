#include "ToolCommands.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "ControlPanel.h"
#include "DecimalText.h"
#include "Device.h"
#include "DisplayPicture.h"
#include "JournalExport.h"
#include "OutputFolder.h"
#include "StateDirectory.h"
#include "StateReport.h"
#include "Tape.h"

namespace zavro::emu::tool {

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

std::unique_ptr<ControlPanel> openPanel() {
    std::string error;
    auto panel = ControlPanel::open(stateDirectoryFromEnvironment(), error);
    if (!panel) {
        std::cerr << "zavro-emu: " << error << "\n";
    }
    return panel;
}

// "on"/"off" style arguments; the first word of each pair sets the flag.
int setFlag(const std::vector<std::string>& args, const char* on, const char* off,
            void (*apply)(PrinterCondition&, bool)) {
    if (args.size() != 1 || (args[0] != on && args[0] != off)) {
        return kUsage;
    }
    auto panel = openPanel();
    if (!panel) {
        return kFailed;
    }
    const bool value = args[0] == on;
    return panel->changePrinter([&](PrinterCondition& p) { apply(p, value); }) ? kOk : kFailed;
}

int showState(const std::vector<std::string>& args) {
    if (!args.empty()) {
        return kUsage;
    }
    auto panel = openPanel();
    DeviceState state;
    if (!panel || !panel->state(state)) {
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
    return panel->changePrinter([&](PrinterCondition& p) {
        p.paperOut = args[0] == "out";
        p.paperLow = args[0] == "low";
    })
               ? kOk
               : kFailed;
}

int cover(const std::vector<std::string>& args) {
    return setFlag(args, "open", "closed", [](PrinterCondition& p, bool v) { p.coverOpen = v; });
}

int drawer(const std::vector<std::string>& args) {
    return setFlag(args, "open", "closed", [](PrinterCondition& p, bool v) { p.drawerOpen = v; });
}

int offline(const std::vector<std::string>& args) {
    return setFlag(args, "on", "off", [](PrinterCondition& p, bool v) { p.offline = v; });
}

int printError(const std::vector<std::string>& args) {
    return setFlag(args, "on", "off", [](PrinterCondition& p, bool v) { p.printError = v; });
}

int link(const std::vector<std::string>& args) {
    return setFlag(args, "broken", "ok", [](PrinterCondition& p, bool v) { p.linkBroken = v; });
}

// Prints the tape; with --follow keeps printing what the printer adds, like tail -f.
int tape(const std::vector<std::string>& args) {
    const bool follow = args.size() == 1 && args[0] == "--follow";
    if (!args.empty() && !follow) {
        return kUsage;
    }
    const auto file = stateDirectoryFromEnvironment() / kTapeFileName;
    std::ifstream in(file);
    std::string line;
    while (true) {
        while (std::getline(in, line)) {
            std::cout << line << "\n";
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
    auto panel = openPanel();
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
    const auto root = OutputFolder(stateDirectoryFromEnvironment()).root();
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && !it->is_symlink(error)) {
            std::cout << std::filesystem::relative(it->path(), root).string() << "  " << it->file_size(error)
                      << " bytes\n";
        }
    }
    std::cout << "(in " << root.string() << ")\n";
    return kOk;
}

// The electronic journal, whole or for one COO.
int journal(const std::vector<std::string>& args) {
    const auto coo = args.size() == 1 ? parseWholeNumber(args[0], 6) : std::nullopt;
    if (args.size() > 1 || (args.size() == 1 && !coo)) {
        return kUsage;
    }
    auto panel = openPanel();
    if (!panel) {
        return kFailed;
    }
    std::vector<JournalEntry> entries;
    for (auto& entry : panel->store().journalAfter(0)) {
        if (!coo || entry.coo == *coo) {
            entries.push_back(std::move(entry));
        }
    }
    std::cout << journalText(entries);
    return kOk;
}

// Cheques, endorsements and authentications: what the slip station printed.
int slips(const std::vector<std::string>& args) {
    if (!args.empty()) {
        return kUsage;
    }
    std::ifstream in(stateDirectoryFromEnvironment() / kSlipFileName);
    if (in.peek() != std::ifstream::traits_type::eof()) {
        std::cout << in.rdbuf();
    }
    return kOk;
}

int reset(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0] != "--factory") {
        std::cerr << "zavro-emu: reset erases counters, GT, fiscal memory and journal; "
                     "confirm with: zavro-emu reset --factory\n";
        return kUsage;
    }
    auto panel = openPanel();
    if (!panel || !panel->factoryReset()) {
        return kFailed;
    }
    std::filesystem::remove(panel->folder() / kTapeFileName);
    std::filesystem::remove(panel->folder() / kSlipFileName);
    std::cout << "the printer is back to its factory state\n";
    return kOk;
}

constexpr std::array kCommands{
    ToolCommand{"state", "state", showState},
    ToolCommand{"paper", "paper out|low|ok", paper},
    ToolCommand{"cover", "cover open|closed", cover},
    ToolCommand{"drawer", "drawer open|closed", drawer},
    ToolCommand{"offline", "offline on|off", offline},
    ToolCommand{"print-error", "print-error on|off", printError},
    ToolCommand{"link", "link broken|ok", link},
    ToolCommand{"tape", "tape [--follow]", tape},
    ToolCommand{"display", "display", display},
    ToolCommand{"files", "files", files},
    ToolCommand{"journal", "journal [COO]", journal},
    ToolCommand{"slips", "slips", slips},
    ToolCommand{"reset", "reset --factory", reset},
};

}  // namespace

std::span<const ToolCommand> toolCommands() {
    return kCommands;
}

}  // namespace zavro::emu::tool
