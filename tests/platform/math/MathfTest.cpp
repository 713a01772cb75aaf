/*
 * Checks the scalar helpers: angle differences, wrapping, interpolation, rounding and approximate
 * comparison. The tables favour values at the borders of each range, where the sign or the choice
 * of end is easy to get wrong.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Case3 {
    float a, b, expected;
};

TEST(MathfTest, DeltaAngleTakesTheShortWayRound) {
    // The result lies above -180 and up to 180, so a half turn comes out as +180 from either side:
    // 0 to -180 gives 180.
    const Case3 cases[] = {{10, 30, 20},   {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                           {0, -180, 180}, {0, 540, 180}, {720, 0, 0},    {-90, 90, 180}};
    for (const Case3& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
    }
}

TEST(MathfTest, RepeatAndPingPongWrap) {
    // The result stays at or above 0 and below the length, unlike fmod for negative input: -1 in 3
    // gives 2, and 3 itself wraps to 0.
    const Case3 repeats[] = {{5, 3, 2}, {-1, 3, 2}, {3, 3, 0}, {-0.5f, 1, 0.5f}, {370, 360, 10}};
    for (const Case3& c : repeats) {
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-4f) << c.a << " mod " << c.b;
    }
    const Case3 bounces[] = {{1, 3, 1}, {4, 3, 2}, {6, 3, 0}, {-1, 3, 1}};
    for (const Case3& c : bounces) {
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-4f) << c.a << " in " << c.b;
    }
}

TEST(MathfTest, LerpAngleCrossesZero) {
    struct Case {
        float a, b, t, expected;
    };
    // The result is not wrapped: halfway from 350 to 10 is 350 + 10 = 360, and halfway from 0 to
    // 270 goes 90 backwards and gives -45. A t of 2 is clamped to 1.
    const Case cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 90, 2, 90}, {0, 270, 0.5f, -45}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.expected, 1e-4f) << c.a << " " << c.b << " " << c.t;
    }
}

TEST(MathfTest, InterpolationClampsAndHandlesDegenerateRanges) {
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
    // The curve is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f);
    // The third argument is the fraction, not a value between 2 and 4, so 3 is clamped to 1 and
    // gives the end.
    EXPECT_EQ(Mathf::SmoothStep(2, 4, 3), 4.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -1, 3), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

TEST(MathfTest, RoundingSignAndApproximately) {
    struct Case {
        float f;
        int round, floor, ceil;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
    const Case cases[] = {{2.5f, 2, 2, 3}, {3.5f, 4, 3, 4},     {-2.5f, -2, -3, -2},
                          {2.4f, 2, 2, 3}, {-1.6f, -2, -2, -1}, {0.0f, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.f), c.round) << c.f;
        EXPECT_EQ(Mathf::FloorToInt(c.f), c.floor) << c.f;
        EXPECT_EQ(Mathf::CeilToInt(c.f), c.ceil) << c.f;
    }
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The tolerance scales with the operands, so a difference far smaller than the one accepted
    // near 1 still counts next to zero.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

}  // namespace
}  // namespace Engine
