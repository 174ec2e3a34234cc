/*
 * Pairs each counter's stored name with a pointer to its member, so callers can loop over the
 * counters instead of naming them.
 */
#include "model/Counters.h"

#include <array>

namespace zavro::emu {

std::span<const CounterField> counterFields() {
    // Static storage keeps the returned span valid after the call; a new counter needs an entry
    // here to appear in such loops.
    static constexpr std::array kFields{
        CounterField{"COO", &Counters::coo}, CounterField{"CCF", &Counters::ccf},
        CounterField{"GNF", &Counters::gnf}, CounterField{"GRG", &Counters::grg},
        CounterField{"CDC", &Counters::cdc}, CounterField{"CRZ", &Counters::crz},
        CounterField{"CRO", &Counters::cro}, CounterField{"CFC", &Counters::cfc},
        CounterField{"LX", &Counters::lx},   CounterField{"GT", &Counters::grandTotalCents},
    };
    return kFields;
}

}  // namespace zavro::emu
