// The second part of the query family, in menu order: the day's lines and readings, the memories'
// state, the receipt's items, the settings, the texts the library answers by itself, and the
// memories written to files (every name a caller gives is mapped inside the printer's output
// folder, and a name that would lead out of it is refused).
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "Answers.h"
#include "Arguments.h"
#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "ExecutionStatusTable.h"
#include "RateTotals.h"
#include "UnitDeclaracoesZavro.h"
#include "Utf16.h"
#include "model/ClockDigits.h"
#include "model/DecimalText.h"
#include "runtime/configuration/PrinterIdentity.h"
#include "runtime/documents/ReceiptQueries.h"
#include "runtime/files/CallerPath.h"
#include "runtime/files/OutputFolder.h"
#include "runtime/paper/TapeLayout.h"
#include "runtime/reports/FiscalMemoryState.h"
#include "runtime/reports/JournalExport.h"
#include "runtime/reports/LegalLayout.h"
#include "runtime/reports/MemoryRange.h"
#include "runtime/reports/ReportCommands.h"
#include "store/LegalRows.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// Answers queries on the day, receipt, memories and settings, and writes the fiscal memory and the
// journal to files. Functions with input arguments gather faults in an Arguments object and hand
// it on with a callback; the callbacks dereference optionals such as the mapped file, so they must
// not run once a fault is recorded. Both range exports build a RangeRequest and a RangeFiles and
// meet in writeRange. That checks the ends first, then either builds the signed legal files or
// selects records and entries, checks their sealed days and writes them as text or binary.
constexpr std::size_t kCodeColumns = 20;
constexpr std::size_t kDescriptionColumns = 11;

// "DD,P,III,TTTTTTTTTTTTTT,PPPPPPPPPPPPPP,CCCCCCCCCCCCCC": open document, receipt phase (0 when none),
// items, total, paid, change.
std::string receiptStateAnswer(const DeviceState& state) {
    // Stands in when there is no receipt, so items and amounts come out as zeros through the same
    // code. The reference below may bind to it, so it has to live until the answer is built.
    const Receipt empty;
    const Receipt& receipt = state.receipt ? *state.receipt : empty;
    const int phase = state.receipt ? static_cast<int>(receipt.phase) : 0;
    // Document value 1, phase 2 and three items begin the answer with "01,2,003,". The phase is
    // the one field without padding.
    return zeroPadded(static_cast<int>(state.document), 2) + "," + std::to_string(phase) + "," +
           zeroPadded(static_cast<std::int64_t>(receipt.items.size()), 3) + "," +
           zeroPadded(receipt.totalCents(), kAmountWidth) + "," +
           zeroPadded(receipt.paidCents(), kAmountWidth) + "," +
           zeroPadded(receipt.changeCents(), kAmountWidth);
}

// "001;code;description(11);qty(7, 3 dec);unit;price(11, 3 dec);tax;net total(14);status".
std::string itemAnswer(const ReceiptItem& item) {
    // Quantity and unit price are held in thousandths: 1.5 units is 1500 and goes out as 0001500,
    // and a price of 2.990 is 2990 and goes out as 00000002990. The net total is in cents.
    return zeroPadded(item.number, 3) + ";" + fitColumns(item.code, kCodeColumns) + ";" +
           fitColumns(item.description, kDescriptionColumns) + ";" + zeroPadded(item.quantityMilli, 7) + ";" +
           fitColumns(item.unit, 3) + ";" + zeroPadded(item.unitPriceMilli, 11) + ";" +
           fitColumns(item.taxId, 2) + ";" + zeroPadded(item.netCents(), kAmountWidth) + ";" +
           std::to_string(static_cast<int>(itemStatus(item)));
}

// Answers through a 32-bit integer instead of text. The reader is a plain function pointer, so
// only lambdas without captures can be passed.
std::int32_t answerFlag(int32_t* flag, bool (*read)(const DeviceState&)) {
    // A null pointer is refused as field 1 before the state is read.
    if (flag == nullptr) {
        return resultCode(device().reject(
            CallResult::badField(1, ExecutionCode::MissingField, ParameterStatus::NotAPointer)));
    }
    // The caller's integer is written only inside the callback, so if the device does not run it,
    // the integer keeps its old value.
    return resultCode(device().read([&](const DeviceState& state) {
        *flag = read(state) ? 1 : 0;
        return CallResult::success();
    }));
}

// One to four hexadecimal digits, as the status text writes execution codes.
std::optional<std::uint16_t> hexCode(const std::string& text) {
    // The limit of four digits keeps the value within 0xFFFF, so the cast at the end loses
    // nothing.
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        // isdigit is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the cast. Anything that is not a hexadecimal digit becomes -1 and ends the
        // parse.
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        // For "1F" the value goes from 0 to 1, then to 1 * 16 + 15 = 31.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<std::uint16_t>(value);
}

std::optional<FiscalMemoryRecord> lastReduction(const DeviceState& state) {
    // Without a store there is no reduction to report. ZAVRO_Obter_Venda_Bruta then answers zeros,
    // and ZAVRO_Obter_Dados_Ultima_RZ refuses with NoMoreData.
    Store* store = device().store();
    // The qualified name calls the lookup in zavro::emu with the store and the CRZ counter; it is
    // not a call back into this function.
    return store == nullptr ? std::nullopt : zavro::emu::lastReduction(*store, state.counters.crz);
}

// What `format` asks the range functions for.
enum class Format { Text = 0, Binary = 1, Legal = 2 };

// The checked arguments shared by the two range exports. The ends stay as the caller's text
// because rangeEnds, selectRange and the legal file names each work from that text.
struct RangeRequest {
    RangeKind kind = RangeKind::Crz;
    std::string first;
    std::string last;
    Format format = Format::Text;
    unsigned records = legal::kAllRecords;  // of the legal layout
};

// The two files of a range: the fiscal memory's and the journal's.
struct RangeFiles {
    // Each path travels with an argument number that is passed on to writeFiles: 7 for both when
    // the names are built from the caller's folder, 8 and 9 when the caller names the files.
    OutputPath memory;
    int memoryField;  // the argument that named it
    OutputPath journal;
    int journalField;
};

// Reads arguments 1 to 6, which have the same positions in both range exports. The request is fit
// for use only while args holds no fault.
RangeRequest rangeOrFail(Arguments& args, const char16_t* first, const char16_t* last, int32_t kind,
                         int32_t user, int32_t format, int32_t types) {
    RangeRequest request;
    request.first = args.required(1, first);
    request.last = args.required(2, last);
    // The limits 0 to 2 must match the RangeKind values, since the number is cast without a
    // further check.
    request.kind = static_cast<RangeKind>(args.number(3, kind, 0, 2, ExecutionCode::InvalidNumericField));
    // The user number is checked for its range and then dropped; it does not affect which records
    // are chosen.
    args.number(4, user, 0, 65535, ExecutionCode::InvalidNumericField);
    // The same holds for Format: a new layout needs both a new enum value and a higher limit here.
    request.format = static_cast<Format>(args.number(5, format, 0, 2, ExecutionCode::InvalidNumericField));
    const int records = args.number(6, types, 0, 127, ExecutionCode::InvalidNumericField);
    // Zero means every record. Any other value up to 127 is used as a bit mask, so 5 asks for bits
    // 0 and 2.
    request.records = records == 0 ? legal::kAllRecords : static_cast<unsigned>(records);
    return request;
}

std::optional<std::vector<std::string>> folderOrFail(Arguments& args, int field, const char16_t* name) {
    const std::string text = args.required(field, name);
    auto folder = mapCallerFolder(text);
    // The ok() test leaves an earlier fault standing. Without it, a missing name could also be
    // reported as an invalid one.
    if (args.ok() && !folder) {
        args.fail(CallResult::badField(field, ExecutionCode::InvalidAlphanumericField));
    }
    return folder;
}

// Works like folderOrFail, for a file. An empty result with a fault in args is how failure reaches
// the caller, so the value may be dereferenced only after args has been checked.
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
    // Either optional may be empty because an argument failed, so both are tested before use. With
    // folder A, "out.txt" goes into A, while "B/out.txt" keeps B.
    if (file && folder && file->folders.empty()) {
        file->folders = *folder;
    }
    return file;
}

// The kind of range as the legal files' names say it.
const char* rangeName(RangeKind kind) {
    switch (kind) {
        case RangeKind::Dates:
            return "DAT";
        case RangeKind::Coo:
            return "COO";
        case RangeKind::Crz:
            // Leaves the switch for the shared return below, which also covers a value outside the
            // enum.
            break;
    }
    return "CRZ";
}

// The names the range functions give their files in the caller's folder: MF.txt and MFD.txt,
// MF.bin and MFD.bin, or for the legal layout the kind and ends of the range
// (ATO_MF_DAT_01122025_31122025.txt, ATO_MFD_CRZ_000001_000010.txt).
RangeFiles namedFiles(const std::vector<std::string>& folder, const RangeRequest& range) {
    if (range.format != Format::Legal) {
        const std::string extension = range.format == Format::Text ? ".txt" : ".bin";
        // Both names come from the folder argument, so both carry field 7.
        return {{folder, "MF" + extension}, 7, {folder, "MFD" + extension}, 7};
    }
    // Dates go into the name as typed, while numbers are padded to six digits, so "1" and "000001"
    // give the same name. Names are built before writeRange checks the ends, so text that is no
    // number has to be tolerated here and becomes 000000; the check still comes before any file is
    // written.
    const auto end = [&](const std::string& text) {
        return range.kind == RangeKind::Dates ? text : zeroPadded(parseWholeNumber(text).value_or(0), 6);
    };
    const std::string tail =
        std::string("_") + rangeName(range.kind) + "_" + end(range.first) + "_" + end(range.last) + ".txt";
    return {{folder, "ATO_MF" + tail}, 7, {folder, "ATO_MFD" + tail}, 7};
}

std::string memoryLines(const std::vector<FiscalMemoryRecord>& records) {
    std::string text;
    for (const auto& record : records) {
        // Every line ends in a break, the last one too. ZAVRO_Obter_Dados_Ultima_RZ uses the same
        // line without the break.
        text += report::fiscalMemoryLine(record) + "\r\n";
    }
    return text;
}

RowSpan spanOf(RangeKind kind, std::int64_t from, std::int64_t to) {
    // Must follow RangeKind: a kind added there without a case here would be read as a CRZ range.
    const RowSpan::By by = kind == RangeKind::Dates ? RowSpan::By::Dates
                           : kind == RangeKind::Coo ? RowSpan::By::Coo
                                                    : RowSpan::By::Crz;
    return {by, from, to};
}

// A sealed day read whose rows fail their chain refuses the store for this call.
std::optional<LegalRows> legalRows(const RowSpan& span) {
    RowsFault fault;
    // Reads the store file by its path in the device's folder instead of going through
    // device().store(), as the text and binary formats do.
    auto rows = readLegalRows(device().folder() / kStoreFileName, span, fault);
    // Only a broken chain makes the device refuse the sealed rows. Other failures show just as an
    // empty result, which the callers turn into InternalProcessError.
    if (fault.chain) {
        device().refuseSealedRows(fault.message);
    }
    return rows;
}

// The legal file of `rows`, signed; nothing when it cannot be signed.
std::optional<std::string> signedFile(const LegalRows& rows, const legal::LegalRequest& request) {
    // The reason for a failure stays in this local; callers learn only that there is no file.
    std::string error;
    return legal::legalFile(device().folder(), rows, request, error);
}

// The range in the legal layout: the fiscal-memory file without documents, the journal's with them.
CallResult writeLegalRange(const RangeRequest& range, const RangeFiles& files, std::int64_t from,
                           std::int64_t to) {
    const auto rows = legalRows(spanOf(range.kind, from, to));
    if (!rows) {
        return CallResult::failure(ExecutionCode::InternalProcessError);
    }
    if (rows->empty()) {
        return CallResult::success();  // nothing in the range: no file
    }
    // The fiscal-memory file gets the caller's mask cut down to the kMemoryRecords bits, while the
    // journal file below gets the whole mask.
    const auto memory = signedFile(*rows, {legal::kMemoryReading, range.records & legal::kMemoryRecords});
    const auto journal = signedFile(*rows, {legal::kMemoryReading, range.records});
    // Both files are built and signed before either is written, so a failure in one does not leave
    // the other alone on disk.
    if (!memory || !journal) {
        return CallResult::failure(ExecutionCode::InternalProcessError);
    }
    return writeFiles(
        {{files.memory, *memory, files.memoryField}, {files.journal, *journal, files.journalField}});
}

// Common end of both range exports. The steps run from the cheapest check to the writing, and each
// refusal returns before a file is touched.
CallResult writeRange(const DeviceState& state, const RangeRequest& range, const RangeFiles& files) {
    std::int64_t from = 0;
    std::int64_t to = 0;
    // Turns the two texts into from and to, which hold usable values only after this succeeds.
    if (auto valid = rangeEnds(range.kind, range.first, range.last, from, to); !valid.ok()) {
        return valid;
    }
    // Only the start of the range is compared with the counters; the end is not passed.
    if (auto inMemory = rangeInMemory(range.kind, from, state.counters); !inMemory.ok()) {
        return inMemory;
    }
    // The legal layout leaves here because it reads its own rows through legalRows and needs no
    // MemorySelection.
    if (range.format == Format::Legal) {
        return writeLegalRange(range, files, from, to);
    }
    MemorySelection s;
    // Takes the caller's texts again, not the parsed from and to.
    if (auto selected = selectRange(*device().store(), range.kind, range.first, range.last, s);
        !selected.ok()) {
        return selected;
    }
    if (s.records.empty() && s.entries.empty()) {
        return CallResult::success();  // nothing in the range: no file
    }
    // Has to come before the writing: a fault in a sealed day makes the device refuse the rows and
    // the call fail with StartupError, so no file is made from them.
    if (std::string fault = sealedDaysFault(*device().store(), s); !fault.empty()) {
        device().refuseSealedRows(std::move(fault));
        return CallResult::failure(ExecutionCode::StartupError);
    }
    if (range.format == Format::Text) {
        return writeFiles({{files.memory, memoryLines(s.records), files.memoryField},
                           {files.journal, journalText(s.entries), files.journalField}});
    }
    // Only Binary is left here, since Legal and Text have returned above. Both files come from the
    // same selection as the text format.
    return writeFiles({{files.memory, fiscalMemoryBinary(s.records), files.memoryField},
                       {files.journal, journalBinary(s.entries), files.journalField}});
}

// A whole memory into one file.
std::int32_t dumpToFile(const char16_t* name, std::string (*dump)(Store&, const DeviceState&)) {
    // The name is checked first, and the dump is built only inside the callback, from the open
    // store. The dump is a plain function pointer, so callers cannot capture anything.
    Arguments args;
    const auto file = fileOrFail(args, 1, name);
    return reading(args, [&](const DeviceState& state) {
        return writeFiles({{*file, dump(*device().store(), state), 1}});
    });
}

}  // namespace

extern "C" {

int32_t ZAVRO_Obter_Linhas_Impressas_RG(char16_t* out) {
    return answerCount(out, [](const DeviceState& s) { return s.day.totals.lines.managementReports; });
}

int32_t ZAVRO_Obter_Linhas_Impressas_CCD(char16_t* out) {
    return answerCount(out, [](const DeviceState& s) { return s.day.totals.lines.vouchers; });
}

int32_t ZAVRO_Obter_Linhas_Impressas_Vendas(char16_t* out) {
    return answerCount(out, [](const DeviceState& s) { return s.day.totals.lines.sales; });
}

int32_t ZAVRO_Obter_Linhas_Impressas_Pagamentos(char16_t* out) {
    return answerCount(out, [](const DeviceState& s) { return s.day.totals.lines.payments; });
}

int32_t ZAVRO_Obter_Total_Itens_Vendidos(char16_t* out) {
    return answerCount(out, [](const DeviceState& s) { return s.day.totals.itemsSold; });
}

int32_t ZAVRO_Obter_Estado_Memoria_Fiscal(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        const std::int64_t used = s.fiscalMemoryRecords;
        // Level, records used and records still free: with 12 used, the middle field is 0012.
        // Level and room both derive from the same count, so the three fields agree.
        return std::to_string(static_cast<int>(fiscalMemoryLevel(used))) + "," + zeroPadded(used, 4) + "," +
               zeroPadded(fiscalMemoryRoom(used), 4);
    });
}

int32_t ZAVRO_Obter_Estado_MFD(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState&) {
        const JournalStats stats = device().store()->journalStats();
        // The first field is always 0. Twelve entries taking 3400 bytes give "0,000012,00003400".
        return std::string("0,") + zeroPadded(stats.entries, 6) + "," + zeroPadded(stats.bytes, 8);
    });
}

int32_t ZAVRO_Obter_Total_Leituras_X_Impressas(char16_t* out) {
    return answerCount(out, [](const DeviceState& s) { return s.counters.lx; });
}

int32_t ZAVRO_Obter_Dados_Jornada(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        const DayTotals& totals = s.day.totals;
        // A closed day gives "0," and fourteen zeros for the opening time, but the number and
        // totals still follow, so the field count never changes.
        return std::string(s.day.open ? "1," : "0,") +
               (s.day.open ? clockDigits(s.day.openedAt) : std::string(14, '0')) + "," +
               zeroPadded(s.counters.crz + 1, 4) + "," + zeroPadded(totals.grossCents, kAmountWidth) + "," +
               zeroPadded(totals.netCents(), kAmountWidth);
    });
}

int32_t ZAVRO_Obter_Caracteres_Linha(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState&) { return zeroPadded(kTapeColumns, 3); });
}

int32_t ZAVRO_Obter_Operador(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return s.settings.operatorName; });
}

int32_t ZAVRO_Obter_Numero_Ultimo_Item(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        const Receipt* receipt = latestReceipt(s);
        // The last item's number is taken as the count of items in the latest receipt, and is 000
        // when there is none.
        return zeroPadded(receipt ? static_cast<std::int64_t>(receipt->items.size()) : 0, 3);
    });
}

int32_t ZAVRO_Obter_Informacao_Item(const char16_t* item, char16_t* out) {
    Arguments args;
    const int number = wholeOrFail(args, 1, args.required(1, item), 3, ExecutionCode::InvalidItemNumber);
    return answerQueryOrFail(args, out, 2, [number](const DeviceState& s, std::string& text) {
        const ReceiptItem* item = nullptr;
        const CallResult found = findItem(s, number, item);
        // The item pointer is set only when findItem succeeds, so it is dereferenced only then; a
        // failure leaves the text empty and returns its own result.
        text = found.ok() ? itemAnswer(*item) : std::string();
        return found;
    });
}

int32_t ZAVRO_Obter_Estado_Cupom(char16_t* out) {
    return answerQuery(out, 1, receiptStateAnswer);
}

int32_t ZAVRO_Obter_Informacao_Ultimo_Documento(char16_t* out) {
    return answerQueryOrFail(out, 1, [](const DeviceState& s, std::string& text) {
        const LastDocument& last = s.lastDocument;
        // A COO of zero marks that no document has been recorded yet, which is refused instead of
        // answered with zeros.
        if (last.coo == 0) {
            return CallResult::failure(ExecutionCode::NoMoreData);
        }
        text = last.kind + "," + zeroPadded(last.coo, 6) + "," + clockDigits(last.at);
        return CallResult::success();
    });
}

int32_t ZAVRO_Obter_Estado_Corte_Papel(int32_t* flag) {
    return answerFlag(flag, [](const DeviceState& s) { return s.settings.paperCut; });
}

int32_t ZAVRO_Obter_Estado_Horario_Verao(int32_t* flag) {
    return answerFlag(flag, [](const DeviceState& s) { return s.settings.daylightSaving; });
}

int32_t ZAVRO_Obter_Venda_Bruta(char16_t* currentOut, char16_t* previousOut) {
    AnswerWriter previous(previousOut);
    CallResult refusal;
    // answerQuery looks after the first buffer only, so the second is checked here, before the
    // query starts, for the same width that is written to it below.
    if (!checkBuffer(previous, 2, kAmountWidth, refusal)) {
        return resultCode(device().reject(refusal));
    }
    return answerQuery(currentOut, 1, [&](const DeviceState& s) {
        const auto reduction = lastReduction(s);
        // The previous figure is the gross total of the last reduction, or zeros when there has
        // been none.
        previous.write(zeroPadded(reduction ? reduction->grossCents : 0, kAmountWidth));
        return zeroPadded(s.day.totals.grossCents, kAmountWidth);
    });
}

int32_t ZAVRO_Obter_Mensagem_Erro(const char16_t* code, char16_t* out) {
    Arguments args;
    const auto value = hexCode(args.required(1, code));
    if (args.ok() && !value) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidHexField));
    }
    // Needs no device state. The callback dereferences the code, so it relies on answerLocally
    // stopping at a fault in args.
    return answerLocally(args, out, 2, [&] { return toUtf8(executionStatusText(*value)); });
}

int32_t ZAVRO_Obter_Dados_MF_MFD(const char16_t* first, const char16_t* last, int32_t kind, int32_t user,
                                 int32_t format, int32_t types, const char16_t* folderName) {
    Arguments args;
    const RangeRequest range = rangeOrFail(args, first, last, kind, user, format, types);
    const auto folder = folderOrFail(args, 7, folderName);
    // namedFiles runs inside the callback because it dereferences the folder, which is empty when
    // argument 7 was refused.
    return reading(
        args, [&](const DeviceState& state) { return writeRange(state, range, namedFiles(*folder, range)); });
}

int32_t ZAVRO_Obter_Versao_DLL(char16_t* out) {
    return answerLocally(out, 1, identity::kLibraryVersion);
}

int32_t ZAVRO_Obter_Total_JornadaEX(const char16_t* kind, const char16_t* count, char16_t* out) {
    return answerRateTotals(kind, count, out, true);
}

int32_t ZAVRO_Obter_Dados_Ultima_RZ(char16_t* out) {
    return answerQueryOrFail(out, 1, [](const DeviceState& s, std::string& text) {
        const auto reduction = lastReduction(s);
        if (!reduction) {
            return CallResult::failure(ExecutionCode::NoMoreData);
        }
        text = report::fiscalMemoryLine(*reduction);
        return CallResult::success();
    });
}

int32_t ZAVRO_Obter_Dados_Arquivos_MF_MFD(const char16_t* first, const char16_t* last, int32_t kind,
                                          int32_t user, int32_t format, int32_t types,
                                          const char16_t* folderName, const char16_t* memoryFile,
                                          const char16_t* journalFile) {
    Arguments args;
    const RangeRequest range = rangeOrFail(args, first, last, kind, user, format, types);
    const auto folder = folderOrFail(args, 7, folderName);
    // Must come after folderOrFail, since a bare file name is completed with that folder. The
    // caller's names are used as they are in all three formats, the legal one included.
    const auto memory = fileInFolderOrFail(args, 8, memoryFile, folder);
    const auto journal = fileInFolderOrFail(args, 9, journalFile, folder);
    return reading(args, [&](const DeviceState& state) {
        return writeRange(state, range, {*memory, 8, *journal, 9});
    });
}

int32_t ZAVRO_Separar_AtoCOTEPE(const char16_t* fileName) {
    Arguments args;
    const auto file = fileOrFail(args, 1, fileName);
    return reading(args, [&](const DeviceState&) {
        // A default span and a default request: the caller chooses neither a range nor the
        // records.
        const auto rows = legalRows({});
        // Without rows nothing is signed, and the test below covers both failures. Unlike
        // writeLegalRange, a result with no rows in it is still signed and written.
        const auto bytes = rows ? signedFile(*rows, {}) : std::nullopt;
        if (!bytes) {
            return CallResult::failure(ExecutionCode::InternalProcessError);
        }
        return writeFiles({{*file, *bytes, 1}});
    });
}

int32_t ZAVRO_Salvar_Binario_MF(const char16_t* fileName) {
    return dumpToFile(fileName, [](Store& store, const DeviceState&) {
        // Starts at 1 with the largest 64-bit value as the upper end, so no record is cut off at
        // the top.
        return fiscalMemoryBinary(store.fiscalMemory(1, INT64_MAX));
    });
}

int32_t ZAVRO_Obter_Arquivo_Binario_MFD(const char16_t* fileName) {
    return dumpToFile(fileName,
                      [](Store& store, const DeviceState&) { return journalBinary(store.journalAfter(0)); });
}

}  // extern "C"
