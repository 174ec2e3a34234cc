// The parts of these items that the table cannot show: the logo's make-up, the index
// variable's range, an untouched MICR buffer and a refresh that fails before a box.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "FormTest.h"

namespace {

using DeviceItemDetailsTest = FormTest;

TEST_F(DeviceItemDetailsTest, LogoIsHexDigitsWithItsOwnLengthAsSecondArgument) {
    click("ZAVROConfigLogotipo1");

    const recording::Call call = recording::commandCalls().at(0);
    const std::u16string& logo = call.arguments.at(0).text;
    EXPECT_EQ(logo.size(), 768u);
    EXPECT_EQ(call.arguments.at(1).integer, static_cast<std::int64_t>(logo.size()));
    EXPECT_TRUE(logo.starts_with(u"f00000f80000fe00007f"));
    EXPECT_TRUE(logo.ends_with(std::u16string(20, u'0')));
    constexpr std::u16string_view allowed = u"0123478cef";
    EXPECT_TRUE(std::all_of(logo.begin(), logo.end(),
                            [&](char16_t c) { return allowed.find(c) != std::u16string_view::npos; }));
}

TEST_F(DeviceItemDetailsTest, IndexIsShownInSignedDecimalAndIsZeroWhenUntouched) {
    const struct {
        std::optional<std::int32_t> stored;
        QString message;
    } cases[] = {
        {std::nullopt, QStringLiteral("Indice do totalizador: 0")},
        {-42, QStringLiteral("Indice do totalizador: -42")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        recording::script().outInteger = c.stored;
        click("ZAVROConfigTotalizadorNaoFiscal1");
        ASSERT_FALSE(dialogs->messages().empty());
        EXPECT_EQ(dialogs->messages().back(), c.message);
    }
}

TEST_F(DeviceItemDetailsTest, MicrLeftUntouchedShowsAll257Blanks) {
    click("ZAVROChequeLerMICR1");

    const QString expected = QStringLiteral("Código do cheque: ") + QString(257, u' ');
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0], expected);
}

TEST_F(DeviceItemDetailsTest, MalformedStatusEndsTheHandlerBeforeItsBox) {
    recording::script().statusText = "0A" + std::string(18, '0');
    for (const char* component : {"ZAVROConfigTotalizadorNaoFiscal1", "ZAVROChequeLerMICR1"}) {
        SCOPED_TRACE(component);
        dialogs->boxes.clear();
        click(component);
        ASSERT_EQ(dialogs->boxes.size(), 1u);
        EXPECT_EQ(dialogs->boxes[0].kind, ShownBox::Kind::Error);
    }
}

}  // namespace
