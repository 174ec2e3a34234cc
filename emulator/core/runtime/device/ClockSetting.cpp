/*
 * Sets the printer's clock and converts its times to and from text. The printer keeps no time of
 * its own, only an offset in seconds from the host's clock, so a change is one settings row saved
 * in a transaction under the port's lock. The text and next-morning functions work in the
 * printer's zone, not the host's.
 */
#include "runtime/device/ClockSetting.h"

#include <cstdio>

#include "model/PrinterClock.h"
#include "model/PrinterZone.h"
#include "runtime/device/Device.h"
#include "runtime/device/PortLock.h"

namespace zavro::emu {

// Returns text to show the user as it is. The switch has no default, so a compiler that checks
// enum switches can point out an outcome added without its words.
const char* clockRefusal(ClockOutcome outcome) {
    switch (outcome) {
        case ClockOutcome::PortHeld:
            return "um programa está com a porta da impressora aberta: feche-a (ou feche o programa) antes";
        case ClockOutcome::DocumentOpen:
            return "há um documento aberto: termine-o ou cancele-o antes";
        case ClockOutcome::BeforeLastDocument:
            return "essa hora é anterior ao último documento que a impressora emitiu";
        case ClockOutcome::Failed:
            return "a memória da impressora recusou a mudança";
        case ClockOutcome::Done:
            break;
    }
    return "";
}

ClockOutcome setPrinterClock(ControlPanel& panel, std::optional<std::time_t> to, std::time_t hostNow) {
    // The port's lock for the length of the change: no program opens the port halfway.
    PortLock port(panel.folder() / kLockFileName);
    switch (port.acquire()) {
        case PortLock::Outcome::Acquired:
            break;
        case PortLock::Outcome::HeldElsewhere:
            return ClockOutcome::PortHeld;
        case PortLock::Outcome::Failed:
            return ClockOutcome::Failed;
    }
    Store& store = panel.store();
    DeviceState state;
    // The state is loaded inside the transaction that later saves it, so the checks and the change
    // belong together. From here on, each refusal or failure has to roll back.
    if (!store.begin()) {
        return ClockOutcome::Failed;
    }
    store.changedElsewhere();
    ClockOutcome outcome = ClockOutcome::Done;
    if (!store.load(state)) {
        outcome = ClockOutcome::Failed;
    } else if (state.document != OpenDocument::None) {
        // With no time given, the host's own time is compared, since going back to it may also
        // move the clock backwards. A time equal to the last document's is accepted.
        outcome = ClockOutcome::DocumentOpen;
    } else if (to.value_or(hostNow) < lastIssuedAt(state)) {
        outcome = ClockOutcome::BeforeLastDocument;
    }
    if (outcome != ClockOutcome::Done) {
        store.rollback();
        return outcome;
    }
    // If the host is at 1000 and the printer should show 1600, the offset is 600; it stays the
    // same as the host's clock moves on.
    state.settings.clockOffsetSeconds = to ? *to - hostNow : 0;
    if (!store.save(state, RowGroup::Settings) || !store.commit()) {
        store.rollback();
        return ClockOutcome::Failed;
    }
    return ClockOutcome::Done;
}

std::time_t nextDayMorning(std::time_t printerNow) {
    // 08:00 of today in the printer's zone, then one day on: the zone has a fixed offset, so a day
    // is always 86,400 seconds and no date needs carrying over by hand.
    std::tm when = printerLocalTime(printerNow);
    when.tm_hour = 8;
    when.tm_min = 0;
    when.tm_sec = 0;
    // At 23:30 on the 10th this is 08:00 on the 10th, and the added day gives 08:00 on the 11th.
    // If the moment cannot be formed, the result is 24 hours from now.
    const std::optional<std::time_t> todayMorning = printerMoment(when);
    return todayMorning.value_or(printerNow) + 24 * 3600;
}

std::optional<std::time_t> parseClockText(const std::string& text) {
    std::tm when{};
    char rest = 0;
    // Six fields must be read and the final %c must find nothing. "2024-1-05 10:00:00x" has the
    // right 19 characters but fills a seventh field, so it is refused.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &when.tm_year, &when.tm_mon, &when.tm_mday,
                    &when.tm_hour, &when.tm_min, &when.tm_sec, &rest) != 6) {
        return std::nullopt;
    }
    // A tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    when.tm_year -= 1900;
    when.tm_mon -= 1;
    return printerMoment(when);
}

std::string clockText(std::time_t when) {
    const std::tm local = printerLocalTime(when);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace zavro::emu
