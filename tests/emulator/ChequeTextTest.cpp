// What a cheque carries: the amount in Portuguese words and a CMC-7 line with right check digits.
#include <gtest/gtest.h>

#include "runtime/stations/AmountInWords.h"
#include "runtime/stations/Cmc7.h"

namespace {

using zavro::emu::amountInWords;
using zavro::emu::CurrencyNames;

// Checks the text on a cheque without opening a device. A table turns amounts in cents into words,
// and a second test repeats this with other currency names. The CMC-7 line is built from a default
// identity, compared with a worked example and then validated with small alterations.
struct WordsCase {
    std::int64_t cents;
    const char* words;
};

// The amounts pick out the joints of the grammar. 300300 is 3003.00 and takes an e after mil,
// while 123456 has none between mil and duzentos. A round million puts de before the currency, but
// 100000100, one million and one, does not.
const WordsCase kAmounts[] = {
    {5000, "cinquenta reais"},
    {100, "um real"},
    {1, "um centavo"},
    {150, "um real e cinquenta centavos"},
    {10000, "cem reais"},
    {10110, "cento e um reais e dez centavos"},
    {2100, "vinte e um reais"},
    {50000, "quinhentos reais"},
    {150000, "mil e quinhentos reais"},
    {123456, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
    {330000, "três mil e trezentos reais"},
    {300300, "três mil e três reais"},
    {100000000, "um milhão de reais"},
    {250000000, "dois milhões e quinhentos mil reais"},
    {100000100, "um milhão e um reais"},
    {99999999999,
     "novecentos e noventa e nove milhões novecentos e noventa e nove mil novecentos e noventa e "
     "nove reais e noventa e nove centavos"},
};

TEST(AmountInWordsTest, WritesAmountsAsACheque) {
    for (const auto& c : kAmounts) {
        EXPECT_EQ(amountInWords(c.cents, CurrencyNames{}), c.words) << c.cents;
    }
}

TEST(AmountInWordsTest, UsesTheConfiguredCurrencyNames) {
    const CurrencyNames dollars{"dólar", "dólares"};
    EXPECT_EQ(amountInWords(100, dollars), "um dólar");
    EXPECT_EQ(amountInWords(200000000, dollars), "dois milhões de dólares");
}

TEST(Cmc7Test, CheckDigitsOfAWorkedExample) {
    // Bank 001, agency 0001: sum 4, digit 6. Clearing 018, cheque 000001, type 5: sum 12, digit 8.
    // Account 0000123456: sum 24, digit 6.
    zavro::emu::ChequeIdentity cheque;
    // Each check digit brings its sum up to a multiple of ten. Two stand outside their own group:
    // the 8 of the clearing group closes the first group, and the 6 of the bank group opens the
    // third.
    EXPECT_EQ(zavro::emu::cmc7Line(cheque), "<00100018<0180000015>600001234566:");
    EXPECT_TRUE(zavro::emu::cmc7Valid("<00100018<0180000015>600001234566:"));
}

TEST(Cmc7Test, AWrongDigitInAnyGroupIsCaught) {
    // The first three lines alter a check digit and the fourth a digit of the cheque number. The
    // fifth drops the opening delimiter but keeps the length of 34.
    for (const char* line : {"<00100019<0180000015>600001234566:", "<00100018<0180000015>700001234566:",
                             "<00100018<0180000015>600001234565:", "<00100018<0180000025>600001234566:",
                             "00100018<0180000015>600001234566::"}) {
        EXPECT_FALSE(zavro::emu::cmc7Valid(line)) << line;
    }
}

}  // namespace
