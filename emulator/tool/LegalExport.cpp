/*
 * Exports the printer's memory as a legal file, whole or for a span of dates. The command line
 * becomes a Request, the store is opened once so that it is in the current layout, its rows are
 * read and the bytes are built in memory. The host's file is touched last, so an earlier refusal
 * leaves an existing one as it was.
 */
#include "LegalExport.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "ExitCodes.h"
#include "model/CalendarDate.h"
#include "runtime/device/ControlPanel.h"
#include "runtime/device/Device.h"
#include "runtime/device/StateDirectory.h"
#include "runtime/reports/LegalLayout.h"
#include "store/LegalRows.h"

namespace zavro::emu::tool {

namespace {

// "2025-12-17" as 20251217; nothing for anything else.
std::optional<std::int64_t> dayOf(const std::string& text) {
    CalendarDate date;
    char tail = 0;
    // The extra %c catches trailing text: a full date converts three items, while "2025-1-07x"
    // converts four and is refused despite its ten characters.
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &tail) != 3 ||
        !date.real()) {
        return std::nullopt;
    }
    return date.key();
}

struct Request {
    std::string file;
    RowSpan span;
};

// The file and the span, or nothing when the command line is not one.
std::optional<Request> requestOf(const std::vector<std::string>& args) {
    if ((args.size() != 2 && args.size() != 6) || args[0] != "--legal") {
        return std::nullopt;
    }
    Request request{args[1], {}};
    // The two options are taken only as a pair and in this order.
    if (args.size() == 6) {
        const auto from = args[2] == "--from" ? dayOf(args[3]) : std::nullopt;
        const auto to = args[4] == "--to" ? dayOf(args[5]) : std::nullopt;
        if (!from || !to) {
            return std::nullopt;
        }
        request.span = {RowSpan::By::Dates, *from, *to};
    }
    return request;
}

int write(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes what is still buffered, so a write that fails only then, as on a full disk,
    // shows in the test below.
    out.close();
    if (!out) {
        std::cerr << "zavro-emu: não foi possível gravar " << file << "\n";
        return kFailed;
    }
    std::cout << "arquivo legal gravado: " << file << "\n";
    return kOk;
}

}  // namespace

int exportLegal(const std::vector<std::string>& args) {
    const auto request = requestOf(args);
    if (!request) {
        return kUsage;
    }
    const bool range = request->span.by == RowSpan::By::Dates;
    if (range && request->span.to < request->span.from) {
        std::cerr << "zavro-emu: o período termina antes de começar: nenhum arquivo gravado\n";
        return kFailed;
    }
    std::string error;
    const auto folder = stateDirectoryFromEnvironment();
    // Opening it as the library does brings a store of an earlier layout to the current one, and
    // gives a store made before keys existed its key.
    if (!ControlPanel::openExisting(folder, error)) {
        std::cerr << "zavro-emu: " << error << "\n";
        return kFailed;
    }
    const auto rows = readLegalRows(folder / kStoreFileName, request->span, error);
    if (!rows) {
        std::cerr << "zavro-emu: " << error << "\n";
        return kFailed;
    }
    // Only a span with no rows is refused; a whole memory without rows still goes on to be
    // written.
    if (range && rows->empty()) {
        std::cerr << "zavro-emu: nada nesse período: nenhum arquivo gravado\n";
        return kFailed;
    }
    const auto bytes =
        legal::legalFile(folder, *rows, {range ? legal::kMemoryReading : legal::kWholeMemory}, error);
    if (!bytes) {
        std::cerr << "zavro-emu: " << error << "\n";
        return kFailed;
    }
    return write(request->file, *bytes);
}

}  // namespace zavro::emu::tool
