// The fiscal-memory reading: its size variable and its 10000-character buffer.
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FormTest.h"

namespace {

using FiscalMemoryReadingFlowTest = FormTest;

constexpr const char* kItem = "ZAVRORelatorioFiscalLeituraMF1";
// Both positions count from 0, so the size variable is the sixth argument and the buffer the
// fourth. They must follow any change in the function's argument order.
constexpr std::size_t kSizeArgument = 5;
constexpr std::size_t kBufferArgument = 3;

struct SizeCase {
    const char* name;
    std::optional<std::int32_t> stored;  // nullopt: the library leaves the variable alone
    const char16_t* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SizeCase.
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.name;
}

class FiscalMemoryReadingTest : public FormTest, public ::testing::WithParamInterface<SizeCase> {};

// Fixes the order of the two boxes, size first and data second. No buffer filler is scripted here,
// so the second box is checked by its prefix alone.
TEST_P(FiscalMemoryReadingTest, ShowsTheSizeInSignedDecimalBeforeTheData) {
    recording::script().outInteger = GetParam().stored;
    click(kItem);

    const std::vector<QString> messages = dialogs->messages();
    // Stops the test before messages[1] is read if a box is missing.
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0], q(GetParam().shown));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("Dados: ")));
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation. 2147483647 is the largest value the 32-bit variable can hold, and -5 shows that the
// sign survives.
INSTANTIATE_TEST_SUITE_P(Sizes, FiscalMemoryReadingTest,
                         ::testing::Values(SizeCase{"Untouched", std::nullopt, u"Tamanho: 0"},
                                           SizeCase{"MinusFive", -5, u"Tamanho: -5"},
                                           SizeCase{"Large", 2147483647, u"Tamanho: 2147483647"}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

// With nothing scripted to fill the buffer, the message must be 7 characters of prefix plus 10000
// blanks, 10007 in all, with no trimming.
TEST_F(FiscalMemoryReadingFlowTest, ThatWritesNothingShowsTenThousandBlanks) {
    click(kItem);

    const std::vector<QString> messages = dialogs->messages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[1], QStringLiteral("Dados: ") + QString(10000, QLatin1Char(' ')));
}

// A second reading starts from blanks and 0 again, whatever the first one received.
TEST_F(FiscalMemoryReadingFlowTest, StartsAfreshOnEveryClick) {
    // Both outputs are made different from their starting values. If the second click reused the
    // first one's storage, its buffer would arrive holding XYZ and its size holding -5, and the
    // checks on calls[1] would fail.
    recording::script().fillBuffer = recording::fillWithPattern(u"XYZ");
    recording::script().outInteger = -5;
    click(kItem);
    click(kItem);

    const std::vector<recording::Call> calls = recording::commandCalls();
    ASSERT_EQ(calls.size(), 2U);
    const recording::Argument& buffer = calls[1].arguments.at(kBufferArgument);
    EXPECT_TRUE(buffer.arrivedBlank);
    EXPECT_EQ(buffer.size, 10000U);
    EXPECT_EQ(calls[1].arguments.at(kSizeArgument).integer, 0);
}

}  // namespace
