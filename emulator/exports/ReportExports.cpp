// The fiscal report family: X reading, Z reduction, fiscal-memory reading, opening the day.
#include <string>
#include <vector>

#include "Answers.h"
#include "Arguments.h"
#include "CommandHelpers.h"
#include "DecimalText.h"
#include "DeviceInstance.h"
#include "OutputFolder.h"
#include "ReportCommands.h"
#include "UnitDeclaracoesZavro.h"

using namespace zavro::emu;
using zavro::emu::exports::AnswerWriter;
using zavro::emu::exports::Arguments;
using zavro::emu::exports::checkBuffer;
using zavro::emu::exports::device;
using zavro::emu::exports::refuse;
using zavro::emu::exports::resultCode;

namespace {

constexpr std::size_t kCrzWidth = 4;
constexpr std::size_t kDateDigits = 8;
constexpr const char* kLineBreak = "\r\n";

// Shared by both reduction exports. All refusals happen before device().change, so a bad buffer or
// argument never starts a reduction.
std::int32_t reduce(const Arguments& args, char16_t* numberOut) {
    AnswerWriter out(numberOut);
    CallResult refusal;
    // Null is let through for ZAVRO_RelatorioFiscal_RZEx, which has no number output. A buffer
    // that is given must have room for the four digits now, since finding it too short after the
    // reduction would lose the new number.
    if (numberOut != nullptr && !checkBuffer(out, 4, kCrzWidth, refusal)) {
        return resultCode(device().reject(refusal));
    }
    // Comes after the buffer test, so when both the buffer and an argument are wrong, the buffer's
    // refusal is the one returned.
    if (!args.ok()) {
        return refuse(args);
    }
    return resultCode(device().change(Needs::Printing, [&](Change& change) {
        std::int64_t crz = 0;
        const CallResult reduced = report::zReduction(change, crz);
        // The number is written only after a successful reduction; on failure the caller's buffer
        // stays as it was.
        if (reduced.ok() && out.valid()) {
            out.write(zeroPadded(crz, kCrzWidth));
        }
        return reduced;
    }));
}

// A day as a sortable number, from "DDMMYYYY" or from a time stamp.
std::optional<std::int64_t> dayKey(const std::string& text) {
    const auto digits = parseScaled(text, 0, 0, 0, kDateDigits);
    // The exact length matters because the arithmetic below goes by position: "1012024" would be
    // split into day 1, month 1 only by chance of its missing zero, and longer texts would shift
    // every part.
    if (!digits || text.size() != kDateDigits) {
        return std::nullopt;
    }
    // "25122024" becomes 25122024, which splits into day 25, month 2512 % 100 = 12 and year 2024;
    // the key returned is 20241225.
    const std::int64_t day = *digits / 1'000'000;
    const std::int64_t month = *digits / 10'000 % 100;
    const std::int64_t year = *digits % 10'000;
    // The day is checked against 31 whatever the month. "31022024" passes and gives 20240231,
    // which still sorts after the last day of February and before 1 March.
    if (day < 1 || day > 31 || month < 1 || month > 12) {
        return std::nullopt;
    }
    return year * 10'000 + month * 100 + day;
}

// Gives the same year-month-day layout as the text overload, because readRange compares the two
// directly. The calendar day is that of the host's local time zone.
std::int64_t dayKey(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // tm_year counts from 1900 and tm_mon from 0: for 25 December 2024 they are 124 and 11, giving
    // 20241225.
    return (local.tm_year + 1900) * 10'000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// The records of a range given by CRZ numbers, or by dates when both ends are 8-digit dates.
CallResult readRange(Store& store, const std::string& first, const std::string& last,
                     std::vector<FiscalMemoryRecord>& records) {
    const auto firstDay = dayKey(first);
    const auto lastDay = dayKey(last);
    // Both ends must read as dates. When only one does, the pair is treated as CRZ numbers below.
    if (firstDay && lastDay) {
        if (*firstDay > *lastDay) {
            return CallResult::badField(1, ExecutionCode::InvalidCrzRange);
        }
        // The store is asked by CRZ number, not by date, so a date range fetches the records from
        // 1 upwards and filters them by the day of their reduction. Both end days are included.
        for (const auto& record : store.fiscalMemory(1, INT64_MAX)) {
            const std::int64_t key = dayKey(record.reducedAt);
            if (key >= *firstDay && key <= *lastDay) {
                records.push_back(record);
            }
        }
        // A range that matches no record is still a success; the export then delivers an empty
        // text and a size of 0.
        return CallResult::success();
    }
    const auto firstCrz = parseWholeNumber(first, 6);
    const auto lastCrz = parseWholeNumber(last, 6);
    if (!firstCrz || !lastCrz || *firstCrz < 1 || *firstCrz > *lastCrz) {
        // Blames the first field when it is unreadable or below 1, otherwise the second, which
        // also covers a reversed range. "0" to "3" gives field 1, "5" to "3" gives field 2;
        // reversed dates are blamed on field 1 above.
        return CallResult::badField(firstCrz && *firstCrz >= 1 ? 2 : 1, ExecutionCode::InvalidCrzRange);
    }
    records = store.fiscalMemory(*firstCrz, *lastCrz);
    return CallResult::success();
}

// Whole lines that fit in `room` characters; sets `complete` when every line fitted.
std::string fitLines(const std::vector<FiscalMemoryRecord>& records, std::size_t room, bool& complete) {
    std::string text;
    complete = true;
    for (const auto& record : records) {
        const std::string line = report::fiscalMemoryLine(record) + kLineBreak;
        // The sum includes the line break and may equal the room. With room for 120 characters and
        // lines of 50 including the break, two are kept and the third would reach 150.
        if (text.size() + line.size() > room) {
            complete = false;
            // Later records are not tried even if shorter, so what is returned has no gap and the
            // caller can tell where it ended.
            break;
        }
        text += line;
    }
    return text;
}

}  // namespace

extern "C" {

int32_t ZAVRO_RelatorioFiscal_LeituraX(void) {
    return resultCode(
        device().change(Needs::Printing, [](Change& change) { return report::xReading(change); }));
}

int32_t ZAVRO_RelatorioFiscal_RZ(int32_t adjustClock, int32_t daylightSaving, int32_t printMode,
                                 char16_t* numberOut) {
    Arguments args;
    args.number(1, adjustClock, 0, 1, ExecutionCode::InvalidNumericField);
    args.number(2, daylightSaving, 0, 1, ExecutionCode::InvalidNumericField);
    args.number(3, printMode, 0, 2, ExecutionCode::InvalidNumericField);
    // reduce takes null to mean that no number is wanted, so this export, which must return one,
    // refuses it beforehand.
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
    // A minimum of 0 asks for no particular length. The failure is stored with the others instead
    // of returned at once, so they are all settled by the single test further down.
    if (!checkBuffer(out, 4, 0, refusal)) {
        args.fail(refusal);
    }
    const auto target = file.empty() ? std::nullopt : mapCallerFile(file);
    // An empty target alone is ambiguous: it stands for no file wanted or for a name that could
    // not be mapped. Only a name that was given can fail here.
    if (!file.empty() && !target) {
        args.fail(CallResult::badField(5, ExecutionCode::InvalidAlphanumericField));
    }
    // Must come before the read: the callback writes through sizeOut without testing it again.
    if (!args.ok()) {
        return refuse(args);
    }
    // Never past the blanks the caller gave, nor past the size it declared.
    const std::size_t room =
        bufferSize < 0 ? 0 : std::min(out.capacity(), static_cast<std::size_t>(bufferSize));
    return resultCode(device().read([&](const DeviceState&) {
        std::vector<FiscalMemoryRecord> records;
        // Runs before anything is written, so a refused range leaves the caller's buffer and size
        // unchanged.
        if (auto range = readRange(*device().store(), firstText, lastText, records); !range.ok()) {
            return range;
        }
        bool complete = true;
        // Buffer and file receive this same text, so the file is limited by the caller's buffer
        // too.
        const std::string text = fitLines(records, room, complete);
        out.write(text);
        *sizeOut = static_cast<int32_t>(text.size());
        // The file comes last: when writing it fails, field 5 is reported although the buffer and
        // the size are already filled.
        if (target && !OutputFolder(device().folder()).write(*target, text)) {
            return CallResult::badField(5, ExecutionCode::InternalProcessError);
        }
        // Success means the whole range was delivered. MoreDataToRead goes with a valid but
        // shortened text, so a caller should still use the buffer and the size after it.
        return complete ? CallResult::success() : CallResult::failure(ExecutionCode::MoreDataToRead);
    }));
}

int32_t ZAVRO_RelatorioFiscal_Salvar_LeituraX(const char16_t* fileName) {
    Arguments args;
    const std::string file = args.required(1, fileName);
    const auto target = mapCallerFile(file);
    if (!file.empty() && !target) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidAlphanumericField));
    }
    if (!args.ok()) {
        return refuse(args);
    }
    return resultCode(device().read([&](const DeviceState& state) {
        std::string text;
        for (const auto& line : report::xReadingLines(state)) {
            // A bare line feed ends each line here, while the fiscal-memory text uses kLineBreak.
            text += line + "\n";
        }
        return OutputFolder(device().folder()).write(*target, text)
                   ? CallResult::success()
                   : CallResult::badField(1, ExecutionCode::InternalProcessError);
    }));
}

int32_t ZAVRO_RelatorioFiscal_Abrir_Dia(void) {
    return resultCode(
        device().change(Needs::Printing, [](Change& change) { return report::openDay(change); }));
}

int32_t ZAVRO_RelatorioFiscal_RZEx(int32_t printMode) {
    Arguments args;
    args.number(1, printMode, 0, 2, ExecutionCode::InvalidNumericField);
    // The null output makes reduce skip both the buffer check and the writing of the number.
    return reduce(args, nullptr);
}

}  // extern "C"
