// Queries the receipt flow needs: day totals, grand total, counters, clock, receipt state.
#include <string>

#include "Answers.h"
#include "ClockDigits.h"
#include "DecimalText.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

constexpr std::size_t kCounterWidth = 6;

// Cents go out as a plain zero-padded integer with no decimal separator: 12.34 is sent as the
// digits 1234 behind leading zeros, up to kAmountWidth.
std::string amount(std::int64_t cents) {
    return zeroPadded(cents, kAmountWidth);
}

// Walks the counterFields() table and reads each value through its pointer to member, so the order
// of the answer is the order of that table.
std::string countersAnswer(const Counters& counters) {
    std::string answer;
    for (const auto& field : counterFields()) {
        const std::string name = field.name;
        if (name == "GT" || name == "CFC" || name == "LX") {
            continue;  // GT and the extra counters have queries of their own
        }
        // The blank goes before an entry, and only once the answer holds something, so there is no
        // leading or trailing blank. A value of 12 is sent as "000012".
        answer +=
            (answer.empty() ? "" : " ") + name + ":" + zeroPadded(counters.*field.member, kCounterWidth);
    }
    return answer;
}

// "DD,P,III,TTTTTTTTTTTTTT,PPPPPPPPPPPPPP,CCCCCCCCCCCCCC": open document, receipt phase (0 when none),
// items, total, paid, change.
std::string receiptStateAnswer(const DeviceState& state) {
    // With no receipt in the state, a default-constructed one supplies the item count and amounts,
    // so the answer keeps its six fields. It has to be a named local because the reference below
    // may bind to it until the return.
    const Receipt empty;
    const Receipt& receipt = state.receipt ? *state.receipt : empty;
    // Set to 0 here rather than read from the empty receipt, so the answer does not depend on that
    // field's default.
    const int phase = state.receipt ? static_cast<int>(receipt.phase) : 0;
    return zeroPadded(static_cast<int>(state.document), 2) + "," + std::to_string(phase) + "," +
           zeroPadded(static_cast<std::int64_t>(receipt.items.size()), 3) + "," +
           amount(receipt.totalCents()) + "," + amount(receipt.paidCents()) + "," +
           amount(receipt.changeCents());
}

}  // namespace

extern "C" {

int32_t ZAVRO_Obter_Total_Cancelado(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return amount(s.day.totals.cancelledCents); });
}

int32_t ZAVRO_Obter_Total_Bruto(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return amount(s.day.totals.grossCents); });
}

int32_t ZAVRO_Obter_Total_Descontos(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return amount(s.day.totals.discountCents); });
}

int32_t ZAVRO_Obter_Total_Troco(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return amount(s.day.totals.changeCents); });
}

int32_t ZAVRO_Obter_Total_Acrescimos(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return amount(s.day.totals.surchargeCents); });
}

int32_t ZAVRO_Obter_Data_Hora_Jornada(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        // openedAt counts only while a day is open; otherwise 14 zeros are sent, which a caller
        // can tell from a real opening time.
        return s.day.open ? clockDigits(s.day.openedAt) : std::string(14, '0');
    });
}

int32_t ZAVRO_Obter_Hora_Relogio(char16_t* out) {
    // The state is ignored: the time comes from the device clock at the moment of the query.
    return answerQuery(out, 1, [](const DeviceState&) { return clockDigits(device().now()); });
}

int32_t ZAVRO_Obter_Contadores(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return countersAnswer(s.counters); });
}

int32_t ZAVRO_Obter_GT(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        return zeroPadded(s.counters.grandTotalCents, kGrandTotalWidth);
    });
}

int32_t ZAVRO_Obter_Estado_Cupom(char16_t* out) {
    return answerQuery(out, 1, receiptStateAnswer);
}

}  // extern "C"
