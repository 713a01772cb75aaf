#include "game/startup/Progress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Clock.h"

namespace {

using Patch::Progress;
using Patch::UNIT;

class ProgressTest : public ::testing::Test {
protected:
    std::shared_ptr<Base::ManualTimeSource> clock = std::make_shared<Base::ManualTimeSource>();
    Base::ScopedTimeSource scope{clock};
};

TEST_F(ProgressTest, ValueIsTheUnclampedShareAndZeroWithoutATotal) {
    EXPECT_EQ(Progress(0, 10).Value(), 0.0f);
    EXPECT_EQ(Progress(-5, 10).Value(), 0.0f);
    EXPECT_FLOAT_EQ(Progress(200, 50).Value(), 0.25f);
    EXPECT_GT(Progress(100, 150).Value(), 1.0f);
}

TEST_F(ProgressTest, SizesConvertInPowersOf1024) {
    Progress progress(3 << 20, 1536);
    EXPECT_FLOAT_EQ(progress.GetTotalSize(UNIT::MB), 3.0f);
    EXPECT_FLOAT_EQ(progress.GetCompletedSize(UNIT::KB), 1.5f);
    EXPECT_FLOAT_EQ(progress.GetCompletedSize(UNIT::BYTE), 1536.0f);
    EXPECT_FLOAT_EQ(Progress(std::int64_t{5} << 30, 0).GetTotalSize(UNIT::GB), 5.0f);
}

TEST_F(ProgressTest, SpeedIsMeasuredOverTheLastOneToTwoSeconds) {
    Progress progress(10'000, 0);
    // Right after construction no time has passed: the speed is 0, never infinite or NaN.
    progress.SetCompletedSize(500);
    EXPECT_EQ(progress.GetSpeed(UNIT::BYTE), 0.0f);
    EXPECT_TRUE(std::isfinite(progress.GetSpeed(UNIT::KB)));

    clock->AdvanceMilliseconds(500);
    progress.SetCompletedSize(1000);  // within the first second: against construction
    EXPECT_FLOAT_EQ(progress.GetSpeed(UNIT::BYTE), 2000.0f);

    clock->AdvanceMilliseconds(600);  // 1.1 s: the checkpoints move on, (0 ms, 0) stays the older one
    progress.SetCompletedSize(2200);
    EXPECT_FLOAT_EQ(progress.GetSpeed(UNIT::BYTE), 2000.0f);

    clock->AdvanceMilliseconds(400);  // 1.5 s, less than a second after the newer checkpoint: kept
    progress.SetCompletedSize(3000);
    EXPECT_FLOAT_EQ(progress.GetSpeed(UNIT::BYTE), 2000.0f);

    clock->AdvanceMilliseconds(700);  // 2.2 s: the older checkpoint is now (1.1 s, 2200)
    progress.SetCompletedSize(4400);
    EXPECT_FLOAT_EQ(progress.GetSpeed(UNIT::BYTE), 2000.0f);
    EXPECT_FLOAT_EQ(progress.GetSpeed(UNIT::KB), 2000.0f / 1024.0f);
}

}  // namespace
