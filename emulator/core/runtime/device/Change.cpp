/*
 * Moves counters and totals in the state and notes the name of the row behind each one, so that
 * the store can write single rows instead of whole groups. A name is noted once however often its
 * value moves, and the value stored is the one in the state at the end.
 */
#include "runtime/device/Change.h"

#include <algorithm>
#include <cstdlib>

#include "model/SplitTotalKey.h"
#include "store/StateFields.h"

namespace zavro::emu {

void Change::addToCounter(std::int64_t Counters::*counter, std::int64_t by) {
    editable_.counters.*counter += by;
    // The counter arrives as a member pointer, so its row name is found by comparing that pointer
    // with the ones in the store's field list.
    for (const auto& field : counterFields()) {
        if (field.member == counter) {
            if (std::find(written_.counters.begin(), written_.counters.end(), field.name) ==
                written_.counters.end()) {
                written_.counters.emplace_back(field.name);
            }
            return;
        }
    }
}

// A key that names no total is a slip in the code, caught by the first test that runs it.
std::int64_t& Change::totalField(std::string_view key) {
    std::int64_t* field = nullptr;
    // Visits the totals with their names and keeps the address of the first match; the address
    // points into the editable state, so the callers change the total itself.
    forEachTotal([&](const char* name, auto get) {
        if (field == nullptr && key == name) {
            field = &get(editable_);  // every total is a 64-bit count
        }
    });
    if (field == nullptr) {
        std::abort();
    }
    return *field;
}

void Change::addToTotal(std::string_view key, std::int64_t by) {
    totalField(key) += by;
    recordTotal(std::string(key));
}

void Change::setTotal(std::string_view key, std::int64_t value) {
    totalField(key) = value;
    recordTotal(std::string(key));
}

void Change::addToRate(const std::string& rate, std::int64_t cents) {
    // A rate with no amount yet gets an entry starting at 0. The row is noted under the same
    // "tax." key that SplitTotalKey reads back.
    editable_.day.totals.byTaxRateCents[rate] += cents;
    recordTotal(total::SplitTotalKey::taxRate(rate).text());
}

void Change::addToTotalizer(int index, std::int64_t cents) {
    editable_.day.totals.byTotalizerCents[index] += cents;
    recordTotal(total::SplitTotalKey::totalizer(index).text());
}

void Change::recordTotal(std::string key) {
    if (std::find(written_.totals.begin(), written_.totals.end(), key) == written_.totals.end()) {
        written_.totals.push_back(std::move(key));
    }
}

}  // namespace zavro::emu
