// What one state-changing command works on: the state, which it reads freely and edits only through
// this class, recording the rows it writes (a counter or a total moved, a line marked by its
// receipt) or naming a group of rows it edits; and what it printed. The store writes those rows in
// the call's transaction; a refusal rolls the transaction back and reads the state again.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "model/DeviceState.h"
#include "model/FiscalMemoryRecord.h"
#include "model/IssuedKind.h"
#include "model/RowGroups.h"

namespace zavro::emu {

struct Change {
    Change(DeviceState& changed, std::time_t time) : state(changed), now(time), editable_(changed) {}

    const DeviceState& state;
    std::time_t now = 0;
    std::vector<std::string> printed;             // tape lines, journal text
    std::optional<FiscalMemoryRecord> reduction;  // appended to the fiscal memory on commit
    // The Z's partial totalizers, kept beside its record: (totalizer, cents).
    std::vector<std::pair<std::string, std::int64_t>> reductionTotalizers;
    std::vector<std::string> slip;  // cheque, endorsement and authentication prints
    // The document this call issued (the command takes its COO), and the COO of the one it refers
    // to (0 for none): the store keeps a row for every document issued.
    std::optional<IssuedKind> issued;
    std::int64_t referredCoo = 0;
    bool cancelledOpenDocument = false;  // the open document closes as cancelled
    // The issued document's own payment lines (a payment move's, from one method to the other).
    std::vector<Payment> issuedPayments;

    // The state, to edit the rows of `groups`.
    DeviceState& write(RowGroup groups) {
        written_.groups |= groups;
        return editable_;
    }
    // Moves one counter or one of the day's totals, and records the one row that changes.
    void addToCounter(std::int64_t Counters::*counter, std::int64_t by = 1);
    void addToTotal(std::string_view key, std::int64_t by);
    void setTotal(std::string_view key, std::int64_t value);
    void addToRate(const std::string& rate, std::int64_t cents);
    void addToTotalizer(int index, std::int64_t cents);
    const WrittenRows& written() const { return written_; }

    void print(std::string line) { printed.push_back(std::move(line)); }
    void printSlip(std::string line) { slip.push_back(std::move(line)); }
    void issue(IssuedKind kind, std::int64_t referred = 0) {
        issued = kind;
        referredCoo = referred;
    }

  private:
    DeviceState& editable_;
    void recordTotal(std::string key);
    std::int64_t& totalField(std::string_view key);

    WrittenRows written_;
};

}  // namespace zavro::emu
