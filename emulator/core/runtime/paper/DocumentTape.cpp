/*
 * Prints the top and bottom that documents share, line by line through the Change. Settings,
 * counters and time are read from that same Change at the moment of the call, so a counter that
 * moves between header and footer shows a different number in each.
 */
#include "runtime/paper/DocumentTape.h"

#include <algorithm>

#include "model/DecimalText.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu {

void printDocumentHeader(Change& change, std::string_view title) {
    const DeviceState& state = change.state;
    change.print(separator('='));
    // The placeholder needs both the switch and a stored image; either one alone prints nothing.
    if (state.settings.logoEnabled && !state.settings.logoHex.empty()) {
        change.print(centred("[LOGOTIPO]"));  // the bitmap itself does not fit a text roll
    }
    for (const auto& line : state.settings.headerLines) {
        change.print(centred(line));
    }
    change.print(separator());
    change.print(leftRight(formatDateTime(change.now), "COO:" + zeroPadded(state.counters.coo, 6)));
    change.print(centred(title));
    change.print(separator());
}

void printDocumentFooter(Change& change) {
    const DeviceState& state = change.state;
    const Counters& counters = state.counters;
    change.print(separator());
    change.print(leftRight("ECF:" + zeroPadded(state.settings.ecfNumber, 3) +
                               " LOJA:" + zeroPadded(state.settings.storeNumber, 4),
                           "COO:" + zeroPadded(counters.coo, 6)));
    change.print(leftRight("CCF:" + zeroPadded(counters.ccf, 6) + " GNF:" + zeroPadded(counters.gnf, 6),
                           "CRZ:" + zeroPadded(counters.crz, 4)));
    change.print(leftRight("ZAVRO EMULADOR", formatDateTime(change.now)));
    printDocumentEnd(change);
}

void printDocumentEnd(Change& change) {
    change.print(separator('='));
    // At least one blank line follows the rule, even when the spacing setting is zero or negative.
    for (int i = 0; i < std::max(1, change.state.settings.documentSpacing); ++i) {
        change.print("");
    }
}

std::string taxRateLabel(const TaxRate& rate) {
    // Basis points are hundredths of a percent, so the money format places the comma rightly: 1800
    // becomes "18,00".
    return rate.basisPoints > 0 ? rate.id + " " + formatMoney(rate.basisPoints) + "%" : rate.id;
}

}  // namespace zavro::emu
