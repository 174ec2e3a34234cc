// Queries of the day and of the memories: line counts, items, readings, fiscal memory and journal state.
#include <string>

#include "Answers.h"
#include "ClockDigits.h"
#include "DecimalText.h"
#include "DeviceInstance.h"
#include "FiscalMemoryState.h"
#include "MemoryRange.h"
#include "ReportCommands.h"
#include "UnitDeclaracoesZavro.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

constexpr std::size_t kCountWidth = 6;

// Pads with zeros to the common width of the counts: 42 becomes 000042.
std::string count(std::int64_t value) {
    return zeroPadded(value, kCountWidth);
}

// Looks up the record for the current value of the crz counter. Having no store is treated like
// having no record, so callers handle one empty case.
std::optional<FiscalMemoryRecord> lastReduction(const DeviceState& state) {
    Store* store = device().store();
    return store == nullptr ? std::nullopt : zavro::emu::lastReduction(*store, state.counters.crz);
}

// Takes a plain function pointer, so the lambdas passed to it cannot capture anything; they get
// what they need from the state. The answer goes to argument 1.
std::int32_t answerCount(char16_t* out, std::int64_t (*read)(const DeviceState&)) {
    return answerQuery(out, 1, [read](const DeviceState& s) { return count(read(s)); });
}

}  // namespace

extern "C" {

int32_t ZAVRO_Obter_Linhas_Impressas(char16_t* out) {
    return answerCount(out, [](const DeviceState& s) { return s.day.totals.lines.total; });
}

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

int32_t ZAVRO_Obter_Total_Leituras_X_Impressas(char16_t* out) {
    // Comes from the device's counters, while the counts above come from the totals of the day.
    return answerCount(out, [](const DeviceState& s) { return s.counters.lx; });
}

int32_t ZAVRO_Obter_Estado_Memoria_Fiscal(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        const std::int64_t used = s.fiscalMemoryRecords;
        // The level is written without padding, then the used and the remaining records with four
        // digits each: 12 used records give 0012 in the middle.
        return std::to_string(static_cast<int>(fiscalMemoryLevel(used))) + "," + zeroPadded(used, 4) + "," +
               zeroPadded(fiscalMemoryRoom(used), 4);
    });
}

int32_t ZAVRO_Obter_Estado_MFD(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState&) {
        const JournalStats stats = device().store()->journalStats();
        // The first part is a constant 0. With 3 entries and 120 bytes the answer is
        // 0,000003,00000120.
        return std::string("0,") + zeroPadded(stats.entries, 6) + "," + zeroPadded(stats.bytes, 8);
    });
}

int32_t ZAVRO_Obter_Dados_Jornada(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        const DayTotals& totals = s.day.totals;
        // A closed day puts 14 zeros where the opening time would be, so the field is still there
        // for callers that read by position. The counter is answered plus one: with crz at 41 it
        // reads 0042.
        return std::string(s.day.open ? "1," : "0,") +
               (s.day.open ? clockDigits(s.day.openedAt) : std::string(14, '0')) + "," +
               zeroPadded(s.counters.crz + 1, 4) + "," + zeroPadded(totals.grossCents, kAmountWidth) + "," +
               zeroPadded(totals.netCents(), kAmountWidth);
    });
}

int32_t ZAVRO_Obter_Venda_Bruta(char16_t* currentOut, char16_t* previousOut) {
    AnswerWriter previous(previousOut);
    CallResult refusal;
    // answerQuery is given only the first buffer, so the second is checked here, before the query
    // starts. A bad one is refused without running it.
    if (!checkBuffer(previous, 2, kAmountWidth, refusal)) {
        return resultCode(device().reject(refusal));
    }
    return answerQuery(currentOut, 1, [&](const DeviceState& s) {
        const auto reduction = lastReduction(s);
        // Without an earlier reduction the previous gross is answered as zeros and the query still
        // succeeds.
        previous.write(zeroPadded(reduction ? reduction->grossCents : 0, kAmountWidth));
        return zeroPadded(s.day.totals.grossCents, kAmountWidth);
    });
}

int32_t ZAVRO_Obter_Dados_Ultima_RZ(char16_t* out) {
    // Uses the variant that can fail, because without a reduction there is no line to answer. The
    // text is set only once a record has been found.
    return answerQueryOrFail(out, 1, [](const DeviceState& s, std::string& text) {
        const auto reduction = lastReduction(s);
        if (!reduction) {
            return CallResult::failure(ExecutionCode::NoMoreData);
        }
        text = report::fiscalMemoryLine(*reduction);
        return CallResult::success();
    });
}

}  // extern "C"
