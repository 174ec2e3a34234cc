// The building blocks of the status-word cascades, which walk a word from its highest weight down.
#pragma once

#include <QStringView>
#include <array>
#include <cstdint>

// One step of a cascade: a threshold that the remaining value reaches is taken off it.
inline bool takeThreshold(unsigned& rest, std::uint16_t threshold) {
    if (rest < threshold) {
        return false;
    }
    rest -= threshold;
    return true;
}

// Two adjacent bits read together; an empty text means the value shows nothing.
struct TwoBitField {
    std::uint16_t highBit;
    std::uint16_t lowBit;
    std::array<QStringView, 4> texts;  // indexed by the field, high bit first: 00, 01, 10, 11
};

inline QStringView fieldText(unsigned& rest, const TwoBitField& field) {
    const bool high = takeThreshold(rest, field.highBit);
    const bool low = takeThreshold(rest, field.lowBit);
    return field.texts[(high ? 2U : 0U) + (low ? 1U : 0U)];
}
