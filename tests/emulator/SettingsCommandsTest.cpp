// The settings' own rules: the operator changes only between documents, the logo loads before it prints.
#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "runtime/configuration/SettingsCommands.h"

namespace zavro::emu {
namespace {

// Calls the settings commands directly on a device state held by the fixture, without the C
// interface, and reads the results from that state. The operator change is tried once for each
// listed open document and once with none. The logo tests follow the order of loading, switching
// on and switching off, and check that a refusal changes nothing.
class OperatorTest : public ::testing::TestWithParam<OpenDocument>, protected CommandFixture {};

TEST_P(OperatorTest, RefusedWhileADocumentIsOpenAndKeepsTheOldOperator) {
    state.document = GetParam();
    const CallResult result = settings::setOperator(change, "MARIA", 7);
    EXPECT_EQ(result.code, ExecutionCode::InvalidForDocument);
    // Name and cash desk arrive in one call, so both are checked: a refusal must not let either of
    // them through.
    EXPECT_EQ(state.settings.operatorName, kFactoryOperator);
    EXPECT_EQ(state.settings.cashDesk, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDocument, OperatorTest, ::testing::ValuesIn(kOpenDocuments));

TEST(OperatorTest, TakenWithNoDocumentOpen) {
    // This case has no document parameter, so it makes its own fixture object instead of
    // inheriting one.
    CommandFixture f;
    ASSERT_TRUE(settings::setOperator(f.change, "MARIA", 7).ok());
    EXPECT_EQ(f.state.settings.operatorName, "MARIA");
    EXPECT_EQ(f.state.settings.cashDesk, 7);
}

TEST(LogoTest, CannotBeSwitchedOnBeforeOneIsLoaded) {
    CommandFixture f;
    EXPECT_EQ(settings::enableLogo(f.change, true).code, ExecutionCode::InvalidLogoSequence);
    EXPECT_FALSE(f.state.settings.logoEnabled);
    EXPECT_TRUE(settings::enableLogo(f.change, false).ok());  // switching off needs no logo
}

TEST(LogoTest, LoadedThenSwitchedOnAndOff) {
    CommandFixture f;
    ASSERT_TRUE(settings::loadLogo(f.change, "FF00", 2).ok());
    EXPECT_EQ(f.state.settings.logoQuality, 2);
    ASSERT_TRUE(settings::enableLogo(f.change, true).ok());
    EXPECT_TRUE(f.state.settings.logoEnabled);
    ASSERT_TRUE(settings::enableLogo(f.change, false).ok());
    EXPECT_FALSE(f.state.settings.logoEnabled);
}

TEST(LogoTest, ReloadingKeepsWhetherItPrints) {
    CommandFixture f;
    ASSERT_TRUE(settings::loadLogo(f.change, "FF00", 1).ok());
    ASSERT_TRUE(settings::enableLogo(f.change, true).ok());
    // The second load replaces the image but must not reset the switch set above.
    ASSERT_TRUE(settings::loadLogo(f.change, "00FF", 1).ok());
    EXPECT_TRUE(f.state.settings.logoEnabled);
    EXPECT_EQ(f.state.settings.logoHex, "00FF");
}

}  // namespace
}  // namespace zavro::emu
