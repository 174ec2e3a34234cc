#include "runtime/device/DocumentKind.h"

#include <array>

namespace zavro::emu {

namespace {

struct KindRule {
    std::int64_t Counters::*counter;
    const char* kind;
};

// The first counter that moved names the document; the general ones come last.
constexpr std::array kRules{
    KindRule{&Counters::ccf, "CF"}, KindRule{&Counters::crz, "RZ"}, KindRule{&Counters::lx, "LX"},
    KindRule{&Counters::grg, "RG"}, KindRule{&Counters::cdc, "CC"}, KindRule{&Counters::cfc, "CN"},
};

}  // namespace

std::string documentKind(const Counters& before, const Counters& after) {
    for (const auto& rule : kRules) {
        if (after.*rule.counter != before.*rule.counter) {
            return rule.kind;
        }
    }
    return "NF";
}

}  // namespace zavro::emu
