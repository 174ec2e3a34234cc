// One row of a status-word test table: the word and the row it must decode into.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <ostream>
#include <string>

struct StatusWordCase {
    std::uint16_t word;
    std::string expected;
};

inline void PrintTo(const StatusWordCase& testCase, std::ostream* out) {
    *out << "word 0x" << std::hex << testCase.word;
}

// Names each case after its word, such as "Word8C81", so a failure names the word.
inline std::string statusWordCaseName(const testing::TestParamInfo<StatusWordCase>& info) {
    return "Word" +
           QStringLiteral("%1").arg(info.param.word, 4, 16, QLatin1Char('0')).toUpper().toStdString();
}
