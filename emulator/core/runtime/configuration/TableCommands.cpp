/*
 * Adds entries to the printer's four tables. Each command takes the settings for editing, makes
 * its checks and appends one entry only when they have all passed. Taking the settings marks the
 * Lists rows as written even if the command is then refused, so a refusal counts on the caller's
 * rollback. Entries are only added here, not changed or removed.
 */
#include "runtime/configuration/TableCommands.h"

#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::tables {

namespace {

// The highest rate accepted, in hundredths of a percent: 1800 stands for 18.00% and 9999 for
// 99.99%.
constexpr int kMaxBasisPoints = 9999;

// An open document is reported before an open day, so the caller hears first of the one to finish
// first.
CallResult requireDayClosed(const DeviceState& state) {
    if (state.document != OpenDocument::None) {
        return fail(ExecutionCode::InvalidForDocument);
    }
    return state.day.open ? fail(ExecutionCode::DayOpen) : CallResult::success();
}

// Takes one more than the highest number in use instead of filling gaps: entries 1, 2 and 5 give
// 6, and an empty table gives 1.
template <typename Entry>
int nextIndex(const std::vector<Entry>& entries) {
    int highest = 0;
    for (const auto& entry : entries) {
        highest = std::max(highest, entry.index);
    }
    return highest + 1;
}

}  // namespace

CallResult addTaxRate(Change& change, int basisPoints, bool service) {
    Settings& settings = change.write(RowGroup::Lists).settings;
    if (auto closed = requireDayClosed(change.state); !closed.ok()) {
        return closed;
    }
    if (basisPoints <= 0 || basisPoints > kMaxBasisPoints) {
        return CallResult::badField(1, ExecutionCode::InvalidTaxRate);
    }
    // The limit covers both kinds of rate together, not 24 of each.
    if (settings.taxRates.size() >= kMaxTaxRates) {
        return fail(ExecutionCode::TooManyTaxRates);
    }
    const char prefix = service ? 'S' : 'T';
    // Takes the first letter whose id is free: with "Ta" and "Tb" present, the next such rate
    // becomes "Tc". At most 23 rates exist at this point, so one of the 26 letters is always free
    // and the return after the loop is only a fallback.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string id{prefix, letter};
        if (settings.findTaxRate(id) == nullptr) {
            settings.taxRates.push_back({id, basisPoints, service});
            return CallResult::success();
        }
    }
    return fail(ExecutionCode::TooManyTaxRates);
}

CallResult addPaymentMethod(Change& change, int index, const std::string& description, bool allowsVoucher) {
    Settings& settings = change.write(RowGroup::Lists).settings;
    if (auto closed = requireDayClosed(change.state); !closed.ok()) {
        return closed;
    }
    // The number is chosen by the caller, unlike those of totalizers and reports, so both its
    // range of 1 to 20 and its being unused must be checked.
    if (index < 1 || index > static_cast<int>(kMaxPaymentMethods)) {
        return CallResult::badField(2, ExecutionCode::InvalidPaymentMethod);
    }
    if (settings.findPaymentMethod(index) != nullptr) {
        return CallResult::badField(2, ExecutionCode::PaymentMethodDefined);
    }
    if (settings.paymentMethods.size() >= kMaxPaymentMethods) {
        return fail(ExecutionCode::MaxPaymentMethods);
    }
    settings.paymentMethods.push_back({index, description, allowsVoucher});
    return CallResult::success();
}

CallResult addTotalizer(Change& change, const std::string& name, int& index) {
    Settings& settings = change.write(RowGroup::Lists).settings;
    // The name is looked up before the day is checked, so a caller can learn an existing
    // totalizer's number even while the day is open.
    for (const auto& totalizer : settings.nonFiscalTotalizers) {
        if (totalizer.name == name) {
            index = totalizer.index;
            return fail(ExecutionCode::NonFiscalAlreadyRegistered);
        }
    }
    if (auto closed = requireDayClosed(change.state); !closed.ok()) {
        return closed;
    }
    if (settings.nonFiscalTotalizers.size() >= kMaxTotalizers) {
        return fail(ExecutionCode::TooManyNonFiscalEntries);
    }
    index = nextIndex(settings.nonFiscalTotalizers);
    settings.nonFiscalTotalizers.push_back({index, name, false});
    return CallResult::success();
}

CallResult addReport(Change& change, const std::string& name) {
    Settings& settings = change.write(RowGroup::Lists).settings;
    // As with totalizers, a name already taken is reported ahead of an open day or document.
    for (const auto& report : settings.managementReports) {
        if (report.name == name) {
            return fail(ExecutionCode::ReportAlreadyRegistered);
        }
    }
    if (auto closed = requireDayClosed(change.state); !closed.ok()) {
        return closed;
    }
    if (settings.managementReports.size() >= kMaxReports) {
        return fail(ExecutionCode::TooManyNonFiscalEntries);
    }
    settings.managementReports.push_back({nextIndex(settings.managementReports), name});
    return CallResult::success();
}

}  // namespace zavro::emu::tables
