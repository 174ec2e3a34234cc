// How full the fiscal memory reports itself, at the edges of the warning margin and of the capacity.
#include <gtest/gtest.h>

#include "runtime/reports/FiscalMemoryState.h"

namespace zavro::emu {
namespace {

struct LevelCase {
    std::int64_t records;
    FiscalMemoryLevel level;
    std::int64_t room;
};

// A memory of 1825 reductions that warns over its last 30.
const LevelCase kLevels[] = {
    {0, FiscalMemoryLevel::Normal, 1825},      {1794, FiscalMemoryLevel::Normal, 31},
    {1795, FiscalMemoryLevel::RunningOut, 30}, {1824, FiscalMemoryLevel::RunningOut, 1},
    {1825, FiscalMemoryLevel::Full, 0},        {1830, FiscalMemoryLevel::Full, 0},  // never a negative room
};

class FiscalMemoryStateTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(FiscalMemoryStateTest, LevelAndRoom) {
    EXPECT_EQ(fiscalMemoryLevel(GetParam().records), GetParam().level);
    EXPECT_EQ(fiscalMemoryRoom(GetParam().records), GetParam().room);
}

INSTANTIATE_TEST_SUITE_P(Edges, FiscalMemoryStateTest, ::testing::ValuesIn(kLevels));

}  // namespace
}  // namespace zavro::emu
