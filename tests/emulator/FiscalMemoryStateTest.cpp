// How full the fiscal memory reports itself, at the edges of the warning margin and of the capacity.
#include <gtest/gtest.h>

#include "FiscalMemoryState.h"

namespace zavro::emu {
namespace {

struct LevelCase {
    std::int64_t records;
    FiscalMemoryLevel level;
    std::int64_t room;
};

const LevelCase kLevels[] = {
    {0, FiscalMemoryLevel::Normal, kFiscalMemoryCapacity},
    {kFiscalMemoryCapacity - kFiscalMemoryWarningMargin - 1, FiscalMemoryLevel::Normal,
     kFiscalMemoryWarningMargin + 1},
    {kFiscalMemoryCapacity - kFiscalMemoryWarningMargin, FiscalMemoryLevel::RunningOut,
     kFiscalMemoryWarningMargin},
    {kFiscalMemoryCapacity - 1, FiscalMemoryLevel::RunningOut, 1},
    {kFiscalMemoryCapacity, FiscalMemoryLevel::Full, 0},
    {kFiscalMemoryCapacity + 5, FiscalMemoryLevel::Full, 0},  // never a negative room
};

class FiscalMemoryStateTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(FiscalMemoryStateTest, LevelAndRoom) {
    EXPECT_EQ(fiscalMemoryLevel(GetParam().records), GetParam().level);
    EXPECT_EQ(fiscalMemoryRoom(GetParam().records), GetParam().room);
}

INSTANTIATE_TEST_SUITE_P(Edges, FiscalMemoryStateTest, ::testing::ValuesIn(kLevels));

}  // namespace
}  // namespace zavro::emu
