// The building blocks of the status-word cascades, which walk a word from its highest weight down.
#pragma once

#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>

#include "vocabulary/StatusWordFields.h"

// One step of a cascade: a threshold that the remaining value reaches is taken off it.
inline bool takeThreshold(unsigned& rest, std::uint16_t threshold) {
    if (rest < threshold) {
        return false;
    }
    rest -= threshold;
    return true;
}

// One value of a two-bit field and its text; an empty text means the value shows nothing.
struct FieldRow {
    unsigned value;
    QStringView text;
};

// Two adjacent bits read together, their texts indexed by the field's value.
struct TwoBitField {
    StatusWordField bits;
    std::array<QStringView, 4> texts;
};

// The field's texts from its four rows, which the tables list in value order.
constexpr std::array<QStringView, 4> fieldTexts(const std::array<FieldRow, 4>& rows) {
    return {rows[0].text, rows[1].text, rows[2].text, rows[3].text};
}

constexpr bool inValueOrder(const std::array<FieldRow, 4>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].value != i) {
            return false;
        }
    }
    return true;
}

inline QStringView fieldText(unsigned& rest, const TwoBitField& field) {
    const bool high = takeThreshold(rest, field.bits.highBit);
    const bool low = takeThreshold(rest, field.bits.lowBit);
    return field.texts[(high ? 2U : 0U) + (low ? 1U : 0U)];
}
