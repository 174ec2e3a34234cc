// The customer display refuses every command but initialise while it is switched off.
#include <gtest/gtest.h>

#include <functional>

#include "CommandFixture.h"
#include "runtime/stations/DisplayCommands.h"

namespace zavro::emu {
namespace {

struct DisplayCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::function<CallResult(Change&)> call;
};

// The arguments must be ones the display accepts while on, because RunsOnceSwitchedOnAgain expects
// the same calls to succeed.
const DisplayCase kCommands[] = {
    {"write", [](Change& c) { return display::write(c, "OLA"); }},
    {"move_cursor", [](Change& c) { return display::moveCursor(c, 1, 5, 1); }},
    {"clear", [](Change& c) { return display::clear(c, 0); }},
    {"configure", [](Change& c) { return display::configure(c, 2, false, true); }},
};

class DisplayCommandTest : public ::testing::TestWithParam<DisplayCase>, protected CommandFixture {};

TEST_P(DisplayCommandTest, RefusedWith0308WhileSwitchedOffAndChangesNothing) {
    // Initialising with false is what switches the display off, and it is accepted in either
    // state.
    ASSERT_TRUE(display::initialise(change, false).ok());
    // A copy, not a reference: otherwise the comparisons below would hold the display against
    // itself.
    const CustomerDisplay before = state.display;
    EXPECT_EQ(GetParam().call(change).code, ExecutionCode::DisplayError);
    EXPECT_FALSE(state.display.on());
    EXPECT_EQ(state.display.text(0), before.text(0));
    EXPECT_EQ(state.display.brightness(), before.brightness());
    EXPECT_EQ(state.display.row(), before.row());
    EXPECT_EQ(state.display.column(), before.column());
}

TEST_P(DisplayCommandTest, RunsOnceSwitchedOnAgain) {
    ASSERT_TRUE(display::initialise(change, false).ok());
    ASSERT_TRUE(display::initialise(change, true).ok());
    EXPECT_TRUE(GetParam().call(change).ok());
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, DisplayCommandTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayCommandTest, WritesOnTheDisplayWhenOn) {
    // A plain TEST does not inherit the fixture, so it builds one. Nothing initialises the display
    // here, which also shows that a fresh state starts with it switched on.
    CommandFixture f;
    ASSERT_TRUE(display::write(f.change, "OLA").ok());
    EXPECT_EQ(f.state.display.text(0).substr(0, 3), "OLA");
}

}  // namespace
}  // namespace zavro::emu
