/*
 * Prints caller text inside an open management report or voucher and adds the tape lines to the
 * day's count for that kind of document. The text is laid out in full before anything is counted
 * or printed, so a refused call leaves neither lines nor count behind.
 */
#include "runtime/documents/FreeTextCommands.h"

#include "runtime/paper/FreeText.h"

namespace zavro::emu::freetext {

namespace {

// One call prints at most this many tape lines: a bound on what a single text can feed.
constexpr std::int64_t kMaxLinesPerCall = 200;

// Doubles as the test of whether the open document takes free text: null means it does not. A
// voucher and its reversal share one count.
std::int64_t* lineCounter(DeviceState& state) {
    switch (state.document) {
        case OpenDocument::ManagementReport:
            return &state.day.totals.lines.managementReports;
        case OpenDocument::CreditDebitVoucher:
        case OpenDocument::VoucherReversal:
            return &state.day.totals.lines.vouchers;
        default:
            return nullptr;
    }
}

}  // namespace

CallResult print(Change& change, const std::vector<std::string>& callerLines) {
    DeviceState& state = change.write(RowGroup::Totals);
    std::int64_t* counter = lineCounter(state);
    if (counter == nullptr) {
        return CallResult::failure(state.document == OpenDocument::None ? ExecutionCode::InvalidForState
                                                                        : ExecutionCode::InvalidForDocument);
    }
    std::vector<std::string> printed;
    for (const auto& line : callerLines) {
        for (auto& tapeLine : renderFreeLine(line)) {
            printed.push_back(std::move(tapeLine));
        }
    }
    // Counts lines as laid out, not as passed in: 150 caller lines that take two tape lines each
    // make 300 and are refused. Exactly 200 still passes.
    if (static_cast<std::int64_t>(printed.size()) > kMaxLinesPerCall) {
        return CallResult::failure(ExecutionCode::TooManyLines);
    }
    *counter += static_cast<std::int64_t>(printed.size());
    for (auto& line : printed) {
        change.print(std::move(line));
    }
    return CallResult::success();
}

}  // namespace zavro::emu::freetext
