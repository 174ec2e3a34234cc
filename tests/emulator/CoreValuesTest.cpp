// The core's value rules: digit texts with decimals, the status text layout, the printer word, the
// keys of the day's totals by rate and by totalizer.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "model/CalendarDate.h"
#include "model/DecimalText.h"
#include "model/PrinterCondition.h"
#include "model/SplitTotalKey.h"
#include "runtime/device/DeviceStatus.h"
#include "runtime/paper/TapeLayout.h"

namespace zavro::emu {
namespace {

// One row for parseScaled: a text of digits, how many of its last digits are decimals, how many
// decimals the result is to keep, and the integer expected, or nothing where the text must be
// refused.
struct ScaledCase {
    const char* digits;
    int decimals;
    int target;
    std::optional<std::int64_t> expected;
};

TEST(DecimalTextTest, ScalesDigitTextsToTheTargetUnit) {
    // "20000" with 3 decimals is 20.000, so it becomes 2000 at 2 decimals, and "199" with 2
    // decimals grows to 1990 at 3. "1999" with 3 decimals gives 199, not 200: surplus decimals are
    // cut, not rounded. The refused rows return nothing rather than 0, which keeps an empty text
    // apart from a real zero.
    const ScaledCase cases[] = {
        {"20000", 3, 2, 2000},
        {"3500", 3, 3, 3500},
        {"250", 3, 2, 25},
        {"1", 0, 3, 1000},
        {"199", 2, 3, 1990},
        {"1999", 3, 2, 199},
        {"", 2, 2, std::nullopt},
        {"3,50", 2, 2, std::nullopt},
        {"-5", 0, 2, std::nullopt},
        {"12", 4, 2, std::nullopt},
        {"1234567890123456", 0, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.digits) + " / " + std::to_string(c.decimals));
        EXPECT_EQ(parseScaled(c.digits, c.decimals, c.target), c.expected);
    }
}

// The one reader of "DDMMYYYY" dates, shared by the cheque and the memory ranges.
struct SplitKeyCase {
    const char* text;
    std::optional<total::SplitTotalKey::Kind> kind;  // nothing: not a rate's or a totalizer's key
    // Compared only for TaxRate rows; the others leave it empty as filler.
    const char* rateId;
    // Compared only for Totalizer rows; the 0 of the other rows is not checked.
    int totalizer;
};

TEST(SplitTotalKeyTest, ReadsRateAndTotalizerKeysAndNothingElse) {
    using Kind = total::SplitTotalKey::Kind;
    const SplitKeyCase cases[] = {
        {"tax.T01", Kind::TaxRate, "T01", 0}, {"tax.F", Kind::TaxRate, "F", 0},
        {"nf.3", Kind::Totalizer, "", 3},     {"nf.12", Kind::Totalizer, "", 12},
        {"nf.", std::nullopt, "", 0},         {"nf.x", std::nullopt, "", 0},
        {"nf.3x", std::nullopt, "", 0},       {"gross", std::nullopt, "", 0},
        {"lines.total", std::nullopt, "", 0}, {"taxes", std::nullopt, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto key = total::SplitTotalKey::parse(c.text);
        // Asserted rather than expected, because the lines below dereference both optionals. A row
        // that should be refused ends at the continue.
        ASSERT_EQ(key.has_value(), c.kind.has_value());
        if (!key) {
            continue;
        }
        EXPECT_EQ(key->kind(), *c.kind);
        // Parsing and writing back must give the same text: "nf.12" is read as totalizer 12 and
        // has to come out as "nf.12" again.
        EXPECT_EQ(key->text(), c.text);
        if (key->kind() == Kind::TaxRate) {
            EXPECT_EQ(key->rateId(), c.rateId);
        } else {
            EXPECT_EQ(key->totalizerIndex(), c.totalizer);
        }
    }
}

TEST(SplitTotalKeyTest, NamesItsAmountAmongTheDayTotals) {
    DayTotals totals;
    // Assigning to what slotIn returns has to write into totals itself, and on fresh totals it
    // must make the entry first. The map comparisons below would also show an entry made in the
    // wrong map or a stray extra one.
    total::SplitTotalKey::parse("tax.T01")->slotIn(totals) = 700;
    total::SplitTotalKey::parse("nf.2")->slotIn(totals) = 300;
    EXPECT_EQ(totals.byTaxRateCents, (std::map<std::string, std::int64_t>{{"T01", 700}}));
    EXPECT_EQ(totals.byTotalizerCents, (std::map<int, std::int64_t>{{2, 300}}));
    // Keys built directly from a rate or an index must reach the same amounts as the parsed ones,
    // so both ways of making a key agree on the entry they name.
    EXPECT_EQ(total::SplitTotalKey::taxRate("T01").amountIn(totals), 700);
    EXPECT_EQ(total::SplitTotalKey::totalizer(2).amountIn(totals), 300);
}

TEST(CalendarDateTest, ReadsOnlyDaysThatExist) {
    // A leap year, a leap century, the first day of the first year kept.
    const std::pair<const char*, std::int64_t> accepted[] = {
        {"17122025", 20251217}, {"29022024", 20240229}, {"29022000", 20000229}, {"01011900", 19000101}};
    // The key is year × 10000 + month × 100 + day, so 17122025 becomes 20251217 and comparing keys
    // as numbers puts dates in calendar order.
    for (const auto& [text, key] : accepted) {
        const auto date = readCalendarDate(text);
        // Stops here when nothing was read, since the next line dereferences the date.
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(date->key(), key) << text;
    }
    // 31/02 and 30/02; 29/02 of a common year and of a common century; 31/04; a day or month of 0 or
    // 13; a year before 1900; too few or too many digits, a letter, nothing.
    const char* refused[] = {"31022025", "30022024", "29022025", "29021900",  "31042025", "00012025",
                             "01132025", "31121899", "1712202",  "171220251", "1712202a", ""};
    for (const char* text : refused) {
        EXPECT_FALSE(readCalendarDate(text)) << text;
    }
}

TEST(StatusTextTest, LaysOutDecimalThenUpperCaseHex) {
    // The first two numbers take two decimal digits each and the other four take four hex digits
    // each, 20 characters in all. The small letters of 0x0a1d and its leading zero show that the
    // digits are padded and raised to upper case: "0A1D".
    const auto text = formatStatusText({6, 8, 0x0010, 0xA00F, 0xC081, 0x0a1d});
    EXPECT_EQ(std::string(text.begin(), text.end()), "06080010A00FC0810A1D");
}

TEST(PrinterConditionTest, EachFlagHasItsBit) {
    struct Case {
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(PrinterCondition&);
        std::uint16_t word;
    };
    // The station is a field rather than a single flag: Micr sets two bits at once, 0x0400 and
    // 0x0200.
    const Case cases[] = {
        {[](PrinterCondition& p) { p.offline = true; }, 0x8000},
        {[](PrinterCondition& p) { p.printError = true; }, 0x4000},
        {[](PrinterCondition& p) { p.coverOpen = true; }, 0x2000},
        {[](PrinterCondition& p) { p.drawerOpen = true; }, 0x1000},
        {[](PrinterCondition& p) { p.station = Station::Micr; }, 0x0600},
        {[](PrinterCondition& p) { p.paperOut = true; }, 0x0008},
        {[](PrinterCondition& p) { p.paperLow = true; }, 0x0004},
    };
    for (const auto& c : cases) {
        // A new condition for each row, with the whole word compared, so a bit left over from
        // another row or set by default would fail the test too.
        PrinterCondition condition;
        c.set(condition);
        EXPECT_EQ(condition.word(), c.word);
    }
}

TEST(TapeLayoutTest, LinesNeverPassFortyEightColumns) {
    // Longer than 48 columns, and with letters that take two bytes in UTF-8 but one column on
    // paper. Cutting by bytes would leave the line short of its width.
    const std::string accented = "Descrição com acentuação bem comprida que não cabe numa linha só";
    EXPECT_EQ(displayWidth(fitColumns(accented)), kTapeColumns);
    // The money on the right takes its columns first and the text on the left has to give way; the
    // line still comes out at the full width.
    EXPECT_EQ(displayWidth(leftRight(accented, formatMoney(123456789))), kTapeColumns);
    EXPECT_EQ(formatMoney(123456789), "1.234.567,89");
    // Below one unit the zero before the comma must be filled in and the sign kept, although the
    // whole part of -5 cents is 0.
    EXPECT_EQ(formatMoney(-5), "-0,05");
}

}  // namespace
}  // namespace zavro::emu
