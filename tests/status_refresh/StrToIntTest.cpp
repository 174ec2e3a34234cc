/*
 * Runs StrToInt over a table of texts that either give a number or must throw EConvertError, and
 * checks the wording of that error once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "status/EConvertError.h"
#include "status/StrToInt.h"

namespace {

struct Conversion {
    std::u16string text;
    std::optional<std::int32_t> expected;  // nullopt: the conversion fails
};

class StrToIntTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(StrToIntTest, AcceptsOnlyTheListedForms) {
    const Conversion& c = GetParam();
    // Takes the length from the u16string, so the rows with a NUL inside reach StrToInt whole.
    const QString text = QString::fromStdU16String(c.text);
    if (c.expected) {
        EXPECT_EQ(StrToInt(text), *c.expected);
    } else {
        EXPECT_THROW(StrToInt(text), EConvertError);
    }
}

// Blanks may lead but not trail: " 1" is 1 and "1 " fails. A sign goes before the hexadecimal
// prefix, not after it, so -$10 is -16 and $-001 fails. A NUL ends the number once a digit has
// been read, so $1A with two NULs is 26, while a NUL at the start fails. 99999999999 does not fit
// 32 bits and fails too.
INSTANTIATE_TEST_SUITE_P(
    Fields, StrToIntTest,
    ::testing::Values(
        Conversion{u"01", 1}, Conversion{u"00", 0}, Conversion{u" 1", 1}, Conversion{u"1 ", std::nullopt},
        Conversion{u"0A", std::nullopt}, Conversion{u"$00ff", 255}, Conversion{u"$00FF", 255},
        Conversion{std::u16string(u"$1A\0\0", 5), 26}, Conversion{u"$1 2A", std::nullopt},
        Conversion{u"$ 12A", std::nullopt}, Conversion{u"$-001", std::nullopt}, Conversion{u"", std::nullopt},
        Conversion{u"  ", std::nullopt}, Conversion{u"$    ", std::nullopt}, Conversion{u"$", std::nullopt},
        Conversion{std::u16string(u"\0 1", 3), std::nullopt}, Conversion{u"-5", -5}, Conversion{u"+7", 7},
        Conversion{u"-$10", -16}, Conversion{u"x1F", 31}, Conversion{u"X1f", 31}, Conversion{u"0x1F", 31},
        Conversion{u"0X1f", 31}, Conversion{u"0x", std::nullopt}, Conversion{u"+-1", std::nullopt},
        Conversion{u"$FFFF", 65535}, Conversion{u"1.", std::nullopt},
        Conversion{u"99999999999", std::nullopt}));

TEST(EConvertErrorTest, NamesTheConvertedTextBetweenDoubledQuotes) {
    try {
        StrToInt(u"$00 0");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("''$00 0'' is not a valid integer value"));
    }
}

}  // namespace
