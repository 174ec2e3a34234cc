// What the first run of the program saw at the end of the day, for the run after the restart.
#pragma once

#include <QString>
#include <optional>

struct DayResults {
    QString grandTotal;  // the "GT: " message after the Z reduction
    QString counters;    // the "Contadores: " message after the Z reduction

    bool save() const;
    static std::optional<DayResults> load();
};
