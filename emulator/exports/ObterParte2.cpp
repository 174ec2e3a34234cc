// Functions that write the memories to files: every name a caller gives is mapped inside the printer's
// output folder, and a name that would lead out of it is refused.
#include <string>

#include "CallerPath.h"
#include "CommandHelpers.h"
#include "DecimalText.h"
#include "DeviceInstance.h"
#include "JournalExport.h"
#include "LegalLayout.h"
#include "LegalRows.h"
#include "MemoryRange.h"
#include "OutputFolder.h"
#include "ReportCommands.h"
#include "UnitDeclaracoesZavro.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// What `format` asks the range functions for.
enum class Format { Text = 0, Binary = 1, Legal = 2 };

struct RangeRequest {
    RangeKind kind = RangeKind::Crz;
    std::string first;
    std::string last;
    Format format = Format::Text;
    unsigned records = legal::kAllRecords;  // of the legal layout
};

// The two files of a range: the fiscal memory's and the journal's.
struct RangeFiles {
    OutputPath memory;
    int memoryField;  // the argument that named it
    OutputPath journal;
    int journalField;
};

RangeRequest rangeOrFail(Arguments& args, const char16_t* first, const char16_t* last, int32_t kind,
                         int32_t user, int32_t format, int32_t types) {
    RangeRequest request;
    request.first = args.required(1, first);
    request.last = args.required(2, last);
    request.kind = static_cast<RangeKind>(args.number(3, kind, 0, 2, ExecutionCode::InvalidNumericField));
    args.number(4, user, 0, 65535, ExecutionCode::InvalidNumericField);
    request.format = static_cast<Format>(args.number(5, format, 0, 2, ExecutionCode::InvalidNumericField));
    const int records = args.number(6, types, 0, 127, ExecutionCode::InvalidNumericField);
    request.records = records == 0 ? legal::kAllRecords : static_cast<unsigned>(records);
    return request;
}

std::optional<std::vector<std::string>> folderOrFail(Arguments& args, int field, const char16_t* name) {
    const std::string text = args.required(field, name);
    auto folder = mapCallerFolder(text);
    if (args.ok() && !folder) {
        args.fail(CallResult::badField(field, ExecutionCode::InvalidAlphanumericField));
    }
    return folder;
}

std::optional<OutputPath> fileOrFail(Arguments& args, int field, const char16_t* name) {
    const std::string text = args.required(field, name);
    auto file = mapCallerFile(text);
    if (args.ok() && !file) {
        args.fail(CallResult::badField(field, ExecutionCode::InvalidAlphanumericField));
    }
    return file;
}

// A file name alone lands in `folder`; one with a folder of its own stays where it says.
std::optional<OutputPath> fileInFolderOrFail(Arguments& args, int field, const char16_t* name,
                                             const std::optional<std::vector<std::string>>& folder) {
    auto file = fileOrFail(args, field, name);
    if (file && folder && file->folders.empty()) {
        file->folders = *folder;
    }
    return file;
}

const char* legalCommand(RangeKind kind) {
    switch (kind) {
        case RangeKind::Dates:
            return legal::kByDates;
        case RangeKind::Coo:
            return legal::kByCoo;
        case RangeKind::Crz:
            break;
    }
    return legal::kByCrz;
}

// The names the range functions give their files in the caller's folder: MF.txt and MFD.txt,
// MF.bin and MFD.bin, or for the legal layout the kind and ends of the range
// (ATO_MF_DAT_01122025_31122025.txt, ATO_MFD_CRZ_000001_000010.txt).
RangeFiles namedFiles(const std::vector<std::string>& folder, const RangeRequest& range) {
    if (range.format != Format::Legal) {
        const std::string extension = range.format == Format::Text ? ".txt" : ".bin";
        return {{folder, "MF" + extension}, 7, {folder, "MFD" + extension}, 7};
    }
    const auto end = [&](const std::string& text) {
        return range.kind == RangeKind::Dates ? text : zeroPadded(parseWholeNumber(text).value_or(0), 6);
    };
    const std::string tail =
        std::string("_") + legalCommand(range.kind) + "_" + end(range.first) + "_" + end(range.last) + ".txt";
    return {{folder, "ATO_MF" + tail}, 7, {folder, "ATO_MFD" + tail}, 7};
}

std::string memoryLines(const std::vector<FiscalMemoryRecord>& records) {
    std::string text;
    for (const auto& record : records) {
        text += report::fiscalMemoryLine(record) + "\r\n";
    }
    return text;
}

RowSpan spanOf(RangeKind kind, std::int64_t from, std::int64_t to) {
    const RowSpan::By by = kind == RangeKind::Dates ? RowSpan::By::Dates
                           : kind == RangeKind::Coo ? RowSpan::By::Coo
                                                    : RowSpan::By::Crz;
    return {by, from, to};
}

std::optional<LegalRows> legalRows(const RowSpan& span) {
    std::string error;
    return readLegalRows(device().folder() / kStoreFileName, span, error);
}

// The range in the legal layout: the fiscal-memory file without documents, the journal's with them.
CallResult writeLegalRange(const RangeRequest& range, const RangeFiles& files) {
    std::int64_t from = 0;
    std::int64_t to = 0;
    if (auto valid = rangeEnds(range.kind, range.first, range.last, from, to); !valid.ok()) {
        return valid;
    }
    const auto rows = legalRows(spanOf(range.kind, from, to));
    if (!rows) {
        return CallResult::failure(ExecutionCode::InternalProcessError);
    }
    if (rows->empty()) {
        return CallResult::success();  // nothing in the range: no file
    }
    const char* command = legalCommand(range.kind);
    return writeFiles(
        {{files.memory, legal::legalFile(*rows, {command, range.records & legal::kMemoryRecords}),
          files.memoryField},
         {files.journal, legal::legalFile(*rows, {command, range.records}), files.journalField}});
}

CallResult writeRange(const RangeRequest& range, const RangeFiles& files) {
    if (range.format == Format::Legal) {
        return writeLegalRange(range, files);
    }
    MemorySelection s;
    if (auto selected = selectRange(*device().store(), range.kind, range.first, range.last, s);
        !selected.ok()) {
        return selected;
    }
    if (s.records.empty() && s.entries.empty()) {
        return CallResult::success();  // nothing in the range: no file
    }
    if (range.format == Format::Text) {
        return writeFiles({{files.memory, memoryLines(s.records), files.memoryField},
                           {files.journal, journalText(s.entries), files.journalField}});
    }
    return writeFiles({{files.memory, fiscalMemoryBinary(s.records), files.memoryField},
                       {files.journal, journalBinary(s.entries), files.journalField}});
}

// A whole memory into one file.
std::int32_t dumpToFile(const char16_t* name, std::string (*dump)(Store&, const DeviceState&)) {
    Arguments args;
    const auto file = fileOrFail(args, 1, name);
    return reading(args, [&](const DeviceState& state) {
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
    return reading(args, [&](const DeviceState&) { return writeRange(range, namedFiles(*folder, range)); });
}

int32_t ZAVRO_Obter_Dados_Arquivos_MF_MFD(const char16_t* first, const char16_t* last, int32_t kind,
                                          int32_t user, int32_t format, int32_t types,
                                          const char16_t* folderName, const char16_t* memoryFile,
                                          const char16_t* journalFile) {
    Arguments args;
    const RangeRequest range = rangeOrFail(args, first, last, kind, user, format, types);
    const auto folder = folderOrFail(args, 7, folderName);
    const auto memory = fileInFolderOrFail(args, 8, memoryFile, folder);
    const auto journal = fileInFolderOrFail(args, 9, journalFile, folder);
    return reading(args, [&](const DeviceState&) { return writeRange(range, {*memory, 8, *journal, 9}); });
}

int32_t ZAVRO_Separar_AtoCOTEPE(const char16_t* fileName) {
    Arguments args;
    const auto file = fileOrFail(args, 1, fileName);
    return reading(args, [&](const DeviceState&) {
        const auto rows = legalRows({});
        if (!rows) {
            return CallResult::failure(ExecutionCode::InternalProcessError);
        }
        return writeFiles({{*file, legal::legalFile(*rows, {}), 1}});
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
