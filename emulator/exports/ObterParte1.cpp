// Queries of the programmed tables and of the day's totals per tax rate.
#include <string>

#include "Answers.h"
#include "Arguments.h"
#include "CommandHelpers.h"
#include "DecimalText.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

constexpr int kMaxRatesListed = 24;

std::string index2(int index) {
    return zeroPadded(index, 2);
}

// "Ta:T:1800;Sa:S:0500;...": id, T (ICMS) or S (ISS), rate in hundredths of a percent.
std::string taxRateTable(const DeviceState& state) {
    std::string table;
    for (const auto& rate : state.settings.taxRates) {
        table += rate.id + ":" + (rate.service ? "S" : "T") + ":" + zeroPadded(rate.basisPoints, 4) + ";";
    }
    return table;
}

std::string paymentTable(const DeviceState& state) {
    std::string table;
    for (const auto& method : state.settings.paymentMethods) {
        table +=
            index2(method.index) + ":" + method.description + ":" + (method.allowsVoucher ? "1" : "0") + ";";
    }
    return table;
}

std::string totalizerTable(const DeviceState& state) {
    std::string table;
    const auto& totals = state.day.totals.byTotalizerCents;
    for (const auto& totalizer : state.settings.nonFiscalTotalizers) {
        const auto found = totals.find(totalizer.index);
        table += index2(totalizer.index) + ":" + totalizer.name + ":" +
                 zeroPadded(found == totals.end() ? 0 : found->second, kAmountWidth) + ";";
    }
    return table;
}

std::string reportTable(const DeviceState& state) {
    std::string table;
    for (const auto& report : state.settings.managementReports) {
        table += index2(report.index) + ":" + report.name + ";";
    }
    return table;
}

struct RateSelection {
    char kind = 'T';  // T ICMS, S ISS, A all
    int count = 0;
};

bool selected(const TaxRate& rate, char kind) {
    return kind == 'A' || (kind == 'S') == rate.service;
}

// The day's net sales of the first `count` rates of the kind; extended adds the kind and the rate.
std::string rateTotals(const DeviceState& state, const RateSelection& selection, bool extended) {
    std::string answer;
    int listed = 0;
    for (const auto& rate : state.settings.taxRates) {
        if (listed == selection.count || !selected(rate, selection.kind)) {
            continue;
        }
        const auto found = state.day.totals.byTaxRateCents.find(rate.id);
        answer += rate.id + ":";
        if (extended) {
            answer += std::string(rate.service ? "S" : "T") + ":" + zeroPadded(rate.basisPoints, 4) + ":";
        }
        answer +=
            zeroPadded(found == state.day.totals.byTaxRateCents.end() ? 0 : found->second, kAmountWidth) +
            ";";
        ++listed;
    }
    return answer;
}

std::int32_t dayTotals(const char16_t* kind, const char16_t* count, char16_t* out, bool extended) {
    Arguments args;
    const std::string kindText = args.required(1, kind);
    RateSelection selection;
    if (kindText == "T" || kindText == "S" || kindText == "A") {
        selection.kind = kindText[0];
    } else if (!kindText.empty()) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidAlphanumericField));
    }
    selection.count = wholeOrFail(args, 2, args.required(2, count), 2, ExecutionCode::InvalidNumericField);
    if (args.ok() && (selection.count < 1 || selection.count > kMaxRatesListed)) {
        args.fail(CallResult::badField(2, ExecutionCode::InvalidNumericField));
    }
    return answerQuery(args, out, 3,
                       [&](const DeviceState& s) { return rateTotals(s, selection, extended); });
}

}  // namespace

extern "C" {

int32_t ZAVRO_Obter_Tabela_Aliquotas(char16_t* out) {
    return answerQuery(out, 1, taxRateTable);
}

int32_t ZAVRO_Obter_Total_Jornada(const char16_t* kind, const char16_t* count, char16_t* out) {
    return dayTotals(kind, count, out, false);
}

int32_t ZAVRO_Obter_Total_JornadaEX(const char16_t* kind, const char16_t* count, char16_t* out) {
    return dayTotals(kind, count, out, true);
}

int32_t ZAVRO_Obter_Tabela_Pagamentos(char16_t* out) {
    return answerQuery(out, 1, paymentTable);
}

int32_t ZAVRO_Obter_Tabela_NaoFiscais(char16_t* out) {
    return answerQuery(out, 1, totalizerTable);
}

int32_t ZAVRO_Obter_Tabela_Relatorios_Gerenciais(char16_t* out) {
    return answerQuery(out, 1, reportTable);
}

int32_t ZAVRO_Obter_Total_Aliquotas(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        std::int64_t sum = 0;
        for (const auto& [rate, cents] : s.day.totals.byTaxRateCents) {
            sum += cents;
        }
        return zeroPadded(sum, kAmountWidth);
    });
}

}  // extern "C"
