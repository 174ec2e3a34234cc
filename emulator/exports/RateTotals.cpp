/*
 * Answers the per-rate sales queries with one text of entries that each end in a semicolon.
 * answerRateTotals checks the kind and the count, gathers failures in Arguments, and hands
 * answerQuery a callback that runs rateTotals over the device state. The configured tax rates, in
 * their stored order, decide what is listed; the day's totals are only looked up by rate id.
 */
#include "RateTotals.h"

#include <string>

#include "Answers.h"
#include "Arguments.h"
#include "CommandHelpers.h"
#include "model/DecimalText.h"

namespace zavro::emu::exports {
namespace {

constexpr int kMaxRatesListed = 24;

struct RateSelection {
    char kind = 'T';  // T ICMS, S ISS, A all
    int count = 0;
};

// For T the left side of the comparison is false, so it matches rates that are not services; for S
// it is true and matches services.
bool selected(const TaxRate& rate, char kind) {
    return kind == 'A' || (kind == 'S') == rate.service;
}

// The day's net sales of the first `count` rates of the kind; extended adds the kind and the rate.
std::string rateTotals(const DeviceState& state, const RateSelection& selection, bool extended) {
    std::string answer;
    int listed = 0;
    for (const auto& rate : state.settings.taxRates) {
        // The count limits the rates listed, not those examined: a rate of the other kind is
        // skipped without using it up.
        if (listed == selection.count || !selected(rate, selection.kind)) {
            continue;
        }
        // A rate without an entry in the day's totals is still listed, with an amount of zero.
        const auto found = state.day.totals.byTaxRateCents.find(rate.id);
        answer += rate.id + ":";
        if (extended) {
            // A service rate of 500 basis points adds "S:0500:" between the id and the amount.
            answer += std::string(rate.service ? "S" : "T") + ":" + zeroPadded(rate.basisPoints, 4) + ":";
        }
        answer +=
            zeroPadded(found == state.day.totals.byTaxRateCents.end() ? 0 : found->second, kAmountWidth) +
            ";";
        ++listed;
    }
    return answer;
}

}  // namespace

std::int32_t answerRateTotals(const char16_t* kind, const char16_t* count, char16_t* out, bool extended) {
    Arguments args;
    const std::string kindText = args.required(1, kind);
    RateSelection selection;
    if (kindText == "T" || kindText == "S" || kindText == "A") {
        selection.kind = kindText[0];
    } else if (!kindText.empty()) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidAlphanumericField));
    }
    selection.count = wholeOrFail(args, 2, args.required(2, count), 2, ExecutionCode::InvalidNumericField);
    // The range is tested only while no argument has failed, since the count means nothing after a
    // failed parse.
    if (args.ok() && (selection.count < 1 || selection.count > kMaxRatesListed)) {
        args.fail(CallResult::badField(2, ExecutionCode::InvalidNumericField));
    }
    return answerQuery(args, out, 3,
                       [&](const DeviceState& s) { return rateTotals(s, selection, extended); });
}

}  // namespace zavro::emu::exports
