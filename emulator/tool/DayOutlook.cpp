/*
 * Puts into one sentence when the next fiscal day may open, from the stored day, the reduction
 * counter and the printer's clock. An open day is told apart by whether its Z is pending; a closed
 * one by whether the clock has passed the last reduced day. Dates are compared as YYYYMMDD
 * numbers, which sort in calendar order.
 */
#include "DayOutlook.h"

#include "model/PrinterClock.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu::tool {

namespace {

// The date after `day` (YYYYMMDD), as the calendar runs.
std::int64_t dayAfter(std::int64_t day) {
    std::tm date{};
    date.tm_year = static_cast<int>(day / 10'000) - 1900;
    date.tm_mon = static_cast<int>(day / 100 % 100) - 1;
    // mktime carries an overflowing day into the next month or year: 20251231 becomes day 32 of
    // December and comes back as 20260101.
    date.tm_mday = static_cast<int>(day % 100) + 1;
    date.tm_hour = 12;  // far from midnight, so a change of summer time moves no date
    date.tm_isdst = -1;
    return calendarDay(std::mktime(&date));
}

}  // namespace

std::string dayOutlook(const DeviceState& state, std::time_t printerNow) {
    const std::int64_t today = calendarDay(printerNow);
    if (state.day.open) {
        const std::string open =
            "o dia fiscal de " + formatCalendarDay(movementDay(state.day)) + " está aberto";
        if (reductionPending(state, printerNow)) {
            return open +
                   " e a sua redução Z está pendente (o relógio já passou da data do dia): faça a "
                   "redução Z e então o dia " +
                   formatCalendarDay(today) + " pode ser aberto";
        }
        return open + "; depois da redução Z, o próximo dia pode ser aberto a partir de " +
               formatCalendarDay(dayAfter(today)) + " (zavro-emu clock next-day)";
    }
    const std::int64_t reduced = lastMovementDay(state.day);
    // A crz of 0 means no reduction was ever made, so there is no last day to compare with.
    if (state.counters.crz == 0 || today > reduced) {
        return "o dia " + formatCalendarDay(today) +
               " pode ser aberto agora (ZAVRO_RelatorioFiscal_Abrir_Dia)";
    }
    return "o dia " + formatCalendarDay(reduced) +
           " já teve a sua redução Z: o próximo dia pode ser aberto a partir de " +
           formatCalendarDay(dayAfter(reduced)) + " (zavro-emu clock next-day)";
}

}  // namespace zavro::emu::tool
