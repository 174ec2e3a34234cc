// What the device table cannot show: the logo's make-up.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "RecordingFormTest.h"

namespace {

using DeviceItemDetailsTest = RecordingFormTest;

// Neither the digits nor the length shows in a table of calls, so the text is checked by its size,
// its two ends and its set of characters.
TEST_F(DeviceItemDetailsTest, LogoIsHexDigitsWithItsOwnLengthAsSecondArgument) {
    click("ZAVROConfigLogotipo1");

    // The call is held by value, which keeps the reference to its text valid in the checks below.
    // With no call recorded, at(0) throws and the test fails here.
    const recording::Call call = recording::commandCalls().at(0);
    const std::u16string& logo = call.arguments.at(0).text;
    EXPECT_EQ(logo.size(), 768u);
    EXPECT_EQ(call.arguments.at(1).integer, static_cast<std::int64_t>(logo.size()));
    EXPECT_TRUE(logo.starts_with(u"f00000f80000fe00007f"));
    EXPECT_TRUE(logo.ends_with(std::u16string(20, u'0')));
    // Narrower than hexadecimal: 5, 6, 9, a, b, d and capitals fail too, because this logo has
    // none of them.
    constexpr std::u16string_view allowed = u"0123478cef";
    EXPECT_TRUE(std::all_of(logo.begin(), logo.end(),
                            [&](char16_t c) { return allowed.find(c) != std::u16string_view::npos; }));
}

}  // namespace
