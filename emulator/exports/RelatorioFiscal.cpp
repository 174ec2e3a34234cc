// The fiscal report family: X reading, Z reduction, fiscal-memory reading, opening the day.
#include <string>
#include <vector>

#include "Answers.h"
#include "Arguments.h"
#include "CommandHelpers.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "model/DecimalText.h"
#include "runtime/files/OutputFolder.h"
#include "runtime/reports/MemoryRange.h"
#include "runtime/reports/ReportCommands.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

constexpr std::size_t kCrzWidth = 4;
constexpr const char* kLineBreak = "\r\n";

// Shared by both reduction exports. The 4 is the position of numberOut in
// ZAVRO_RelatorioFiscal_RZ; ZAVRO_RelatorioFiscal_RZEx has no such argument and passes null.
std::int32_t reduce(const Arguments& args, char16_t* numberOut) {
    return printingNumber(args, {numberOut, 4, kCrzWidth, false}, report::zReduction);
}

// Whole lines that fit in `room` characters; sets `complete` when every line fitted.
std::string fitLines(const std::vector<FiscalMemoryRecord>& records, std::size_t room, bool& complete) {
    std::string text;
    complete = true;
    for (const auto& record : records) {
        const std::string line = report::fiscalMemoryLine(record) + kLineBreak;
        // The line break counts towards the room, and a line that fills it exactly still fits.
        // With room for 100 characters and lines of 50 including the break, two are kept and a
        // third clears `complete`.
        if (text.size() + line.size() > room) {
            complete = false;
            // Stops at the first line that does not fit instead of trying shorter ones after it,
            // so the text is an unbroken run from the first record.
            break;
        }
        text += line;
    }
    return text;
}

}  // namespace

extern "C" {

int32_t ZAVRO_RelatorioFiscal_LeituraX(void) {
    return printing(report::xReading);
}

int32_t ZAVRO_RelatorioFiscal_RZ(int32_t adjustClock, int32_t daylightSaving, int32_t printMode,
                                 char16_t* numberOut) {
    Arguments args;
    args.number(1, adjustClock, 0, 1, ExecutionCode::InvalidNumericField);
    args.number(2, daylightSaving, 0, 1, ExecutionCode::InvalidNumericField);
    args.number(3, printMode, 0, 2, ExecutionCode::InvalidNumericField);
    // Null has to be refused here, because reduce accepts it on behalf of the export without a
    // number output.
    if (numberOut == nullptr) {
        args.fail(CallResult::badField(4, ExecutionCode::MissingField, ParameterStatus::NotAPointer));
    }
    return reduce(args, numberOut);
}

int32_t ZAVRO_RelatorioFiscal_Leitura_MF(const char16_t* first, const char16_t* last, int32_t mode,
                                         char16_t* dataOut, const char16_t* fileName, int32_t* sizeOut,
                                         int32_t bufferSize) {
    Arguments args;
    const std::string firstText = args.required(1, first);
    const std::string lastText = args.required(2, last);
    args.number(3, mode, 0, 255, ExecutionCode::InvalidNumericField);
    const std::string file = args.text(5, fileName);
    if (sizeOut == nullptr) {
        args.fail(CallResult::badField(6, ExecutionCode::MissingField, ParameterStatus::NotAPointer));
    }
    AnswerWriter out(dataOut);
    CallResult refusal;
    // The minimum width is 0 because the answer has no fixed length; fitLines later cuts it to the
    // room available.
    if (!checkBuffer(out, 4, 0, refusal)) {
        args.fail(refusal);
    }
    // The target is empty both when no file was asked for and when the name could not be mapped.
    // The test below therefore looks at the text too, and fails only the second case.
    const auto target = file.empty() ? std::nullopt : mapCallerFile(file);
    if (!file.empty() && !target) {
        args.fail(CallResult::badField(5, ExecutionCode::InvalidAlphanumericField));
    }
    // Never past the blanks the caller gave, nor past the size it declared.
    const std::size_t room =
        bufferSize < 0 ? 0 : std::min(out.capacity(), static_cast<std::size_t>(bufferSize));
    // The callback writes through sizeOut, so it relies on not being run once args holds a
    // failure.
    return reading(args, [&](const DeviceState&) {
        std::vector<FiscalMemoryRecord> records;
        if (auto range = selectReadingRange(*device().store(), firstText, lastText, records); !range.ok()) {
            return range;
        }
        bool complete = true;
        // The same text goes to the buffer and to the file, so an answer cut for the buffer is cut
        // in the file as well.
        const std::string text = fitLines(records, room, complete);
        out.write(text);
        *sizeOut = static_cast<int32_t>(text.size());
        // The buffer and the size are already set at this point; a failed file write returns its
        // error with the data delivered.
        if (auto written = target ? writeFiles({{*target, text, 5}}) : CallResult::success(); !written.ok()) {
            return written;
        }
        // A cut answer is reported as a failure code although its lines were written, which is how
        // the caller learns that records are left. A negative bufferSize gives a room of 0, so as
        // soon as the range holds a record the size is 0 and this code is returned.
        return complete ? CallResult::success() : CallResult::failure(ExecutionCode::MoreDataToRead);
    });
}

int32_t ZAVRO_RelatorioFiscal_Salvar_LeituraX(const char16_t* fileName) {
    Arguments args;
    const std::string file = args.required(1, fileName);
    const auto target = mapCallerFile(file);
    if (!file.empty() && !target) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidAlphanumericField));
    }
    return reading(args, [&](const DeviceState& state) {
        std::string text;
        for (const auto& line : report::xReadingLines(state)) {
            // Lines end in a bare line feed here, unlike the fiscal-memory text, which uses
            // kLineBreak.
            text += line + "\n";
        }
        return writeFiles({{*target, text, 1}});
    });
}

int32_t ZAVRO_RelatorioFiscal_Abrir_Dia(void) {
    return printing(report::openDay);
}

int32_t ZAVRO_RelatorioFiscal_RZEx(int32_t printMode) {
    Arguments args;
    args.number(1, printMode, 0, 2, ExecutionCode::InvalidNumericField);
    return reduce(args, nullptr);
}

}  // extern "C"
