// Functions that write the memories to files: every name a caller gives is mapped inside the printer's
// output folder, and a name that would lead out of it is refused.
#include <string>

#include "CallerPath.h"
#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "JournalExport.h"
#include "MemoryRange.h"
#include "OutputFolder.h"
#include "ReportCommands.h"
#include "UnitDeclaracoesZavro.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// Fixed names of the two text files. Both range exports write them into the caller's folder, so a
// second export to the same folder uses the same two names.
constexpr const char* kMemoryText = "MF.txt";
constexpr const char* kJournalText = "MFD.txt";

// The bounds stay as text because their meaning depends on the kind; selectRange receives all
// three together.
struct RangeRequest {
    RangeKind kind = RangeKind::Crz;
    std::string first;
    std::string last;
};

// Covers fields 1 to 6, which both range exports have in the same positions. User, format and
// types are checked for range but not carried in the request, so they can refuse a call without
// changing which records are selected.
RangeRequest rangeOrFail(Arguments& args, const char16_t* first, const char16_t* last, int32_t kind,
                         int32_t user, int32_t format, int32_t types) {
    RangeRequest request;
    request.first = args.required(1, first);
    request.last = args.required(2, last);
    // The number is cast straight to RangeKind, so the limits 0 to 2 must stay in step with its
    // enumerators.
    request.kind = static_cast<RangeKind>(args.number(3, kind, 0, 2, ExecutionCode::InvalidNumericField));
    args.number(4, user, 0, 65535, ExecutionCode::InvalidNumericField);
    args.number(5, format, 0, 2, ExecutionCode::InvalidNumericField);
    args.number(6, types, 0, 127, ExecutionCode::InvalidNumericField);
    return request;
}

// An empty result means that args has failed, either earlier or here, so callers may dereference
// the folder only where the arguments are known to be good.
std::optional<std::vector<std::string>> folderOrFail(Arguments& args, int field, const char16_t* name) {
    const std::string text = args.required(field, name);
    auto folder = mapCallerFolder(text);
    // The test of args.ok() comes first so that a failure already recorded, for instance by
    // required, is not followed by a second one about the mapping.
    if (args.ok() && !folder) {
        args.fail(CallResult::badField(field, ExecutionCode::InvalidAlphanumericField));
    }
    return folder;
}

// Follows the same rule as folderOrFail, for a single file: no path without a failure in args.
std::optional<OutputPath> fileOrFail(Arguments& args, int field, const char16_t* name) {
    const std::string text = args.required(field, name);
    auto file = mapCallerFile(text);
    if (args.ok() && !file) {
        args.fail(CallResult::badField(field, ExecutionCode::InvalidAlphanumericField));
    }
    return file;
}

// Each record ends in CR LF, the last one included; no records give an empty text.
std::string memoryLines(const std::vector<FiscalMemoryRecord>& records) {
    std::string text;
    for (const auto& record : records) {
        text += report::fiscalMemoryLine(record) + "\r\n";
    }
    return text;
}

// Reads the range, then writes what `files` makes of it.
std::int32_t exportRange(const Arguments& args, const RangeRequest& range,
                         const std::function<std::vector<FileWrite>(const MemorySelection&)>& files) {
    return reading(args, [&](const DeviceState&) {
        MemorySelection selection;
        // The selection comes first, and its failure is returned before `files` is called, so a
        // bad range writes nothing.
        if (auto selected = selectRange(*device().store(), range.kind, range.first, range.last, selection);
            !selected.ok()) {
            return selected;
        }
        // `files` runs only at this point. The callers' lambdas dereference their optional folder
        // and paths in it, which relies on reading() not running this callback after a failed
        // argument.
        return writeFiles(files(selection));
    });
}

// A whole memory into one file.
std::int32_t dumpToFile(const char16_t* name, std::string (*dump)(Store&, const DeviceState&)) {
    // The dump is a plain function pointer, so only lambdas without captures can be passed;
    // whatever a dump needs must come through the store or the state.
    Arguments args;
    const auto file = fileOrFail(args, 1, name);
    return reading(args, [&](const DeviceState& state) {
        // The final 1 is the number of the parameter that named the file, as the 7, 8 and 9 are in
        // the range exports.
        return writeFiles({{*file, dump(*device().store(), state), 1}});
    });
}

}  // namespace

extern "C" {

int32_t ZAVRO_Obter_Dados_MF_MFD(const char16_t* first, const char16_t* last, int32_t kind, int32_t user,
                                 int32_t format, int32_t types, const char16_t* folderName) {
    Arguments args;
    const RangeRequest range = rangeOrFail(args, first, last, kind, user, format, types);
    const auto folder = folderOrFail(args, 7, folderName);
    return exportRange(args, range, [&](const MemorySelection& s) {
        // Both files carry field 7, since the folder is the only name the caller gave for them.
        return std::vector<FileWrite>{{{*folder, kMemoryText}, memoryLines(s.records), 7},
                                      {{*folder, kJournalText}, journalText(s.entries), 7}};
    });
}

int32_t ZAVRO_Obter_Dados_Arquivos_MF_MFD(const char16_t* first, const char16_t* last, int32_t kind,
                                          int32_t user, int32_t format, int32_t types,
                                          const char16_t* folderName, const char16_t* memoryFile,
                                          const char16_t* journalFile) {
    Arguments args;
    const RangeRequest range = rangeOrFail(args, first, last, kind, user, format, types);
    const auto folder = folderOrFail(args, 7, folderName);
    const auto memory = fileOrFail(args, 8, memoryFile);
    const auto journal = fileOrFail(args, 9, journalFile);
    return exportRange(args, range, [&](const MemorySelection& s) {
        // All four files come from one selection, so the texts and the binaries cover the same
        // range. The texts go into the folder of field 7, while the binaries go to their own
        // mapped paths from fields 8 and 9, not into that folder.
        return std::vector<FileWrite>{{{*folder, kMemoryText}, memoryLines(s.records), 7},
                                      {{*folder, kJournalText}, journalText(s.entries), 7},
                                      {*memory, fiscalMemoryBinary(s.records), 8},
                                      {*journal, journalBinary(s.entries), 9}};
    });
}

int32_t ZAVRO_Separar_AtoCOTEPE(const char16_t* fileName) {
    return dumpToFile(fileName, [](Store& store, const DeviceState& state) {
        // The bounds 1 and INT64_MAX leave the fiscal memory without an upper limit, and the
        // journal is read from after 0. The two binary dumps use the same bounds, so all three
        // exports cover the same data.
        return legalExport(state, store.fiscalMemory(1, INT64_MAX), store.journalAfter(0));
    });
}

int32_t ZAVRO_Salvar_Binario_MF(const char16_t* fileName) {
    return dumpToFile(fileName, [](Store& store, const DeviceState&) {
        return fiscalMemoryBinary(store.fiscalMemory(1, INT64_MAX));
    });
}

int32_t ZAVRO_Obter_Arquivo_Binario_MFD(const char16_t* fileName) {
    return dumpToFile(fileName,
                      [](Store& store, const DeviceState&) { return journalBinary(store.journalAfter(0)); });
}

}  // extern "C"
