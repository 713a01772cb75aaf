/*
 * Pins down the easing functions and the keyed curve by value, without engine or frames. Named
 * eases are compared with figures worked out by hand at inner points, then the whole name table is
 * walked for end values and for parsing names back. The curve is checked inside its keys, beyond
 * them and with no keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"

namespace TweenTests {
namespace {

using Tween::Ease;

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Inner points tell the shapes apart, since the ends are alike. An Out ease mirrors its In ease:
// OutQuad at 0.5 is 1 - 0.25 = 0.75. InOutQuad at 0.25 is half of InQuad at 0.5, so 0.125, and at
// 0.75 it is 1 - 0.125 = 0.875. Back and elastic eases leave the range 0 to 1 on purpose, so
// callers must not assume a clamped result.
TEST(EaseTest, EasesGiveTheirKnownValues) {
    const EasePoint points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, 0.5f - 0.5f * std::sqrt(0.5f)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const EasePoint& p : points) {
        EXPECT_NEAR(Tween::Evaluate(p.ease, p.t), p.expected, 1e-5f)
            << Tween::EaseNames[static_cast<std::size_t>(p.ease)] << " at " << p.t;
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndIsNamed) {
    for (std::size_t i = 0; i < Tween::EaseNames.size(); ++i) {
        // The cast relies on EaseNames following the order of the enum; parsing the name back to
        // the same value guards that order.
        auto ease = static_cast<Ease>(i);
        // The tolerance demands true end values. A plain 2^(10(t - 1)) for InExpo would give about
        // 0.001 at zero and fail here.
        EXPECT_NEAR(Tween::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << Tween::EaseNames[i];
        EXPECT_NEAR(Tween::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << Tween::EaseNames[i];
        // Time outside the tween is clamped.
        EXPECT_NEAR(Tween::Evaluate(ease, 1.5f), 1.0f, 1e-6f) << Tween::EaseNames[i];
        EXPECT_EQ(Tween::ParseEase(Tween::EaseNames[i]), ease);
    }
    // An unknown name gives an empty result and does not fall back to the default ease.
    EXPECT_FALSE(Tween::ParseEase("OutQuadratic"));
    EXPECT_EQ(Tween::DefaultEase, Ease::OutQuad);
}

TEST(EaseTest, CurveJoinsItsKeysSmoothlyAndHoldsBeyondThem) {
    // A straight rise with matching tangents is linear; outside the keys the end values hold.
    Tween::EaseCurve straight({{1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}});
    // The keys above are passed in reverse order of time, so this also holds the curve to sorting
    // them.
    EXPECT_NEAR(straight.Evaluate(0.25f), 0.25f, 1e-6f);
    EXPECT_NEAR(straight.Evaluate(-1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(straight.Evaluate(2.0f), 1.0f, 1e-6f);
    // Flat tangents give the smooth step's S shape.
    Tween::EaseCurve flat({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // Smooth step is 3t² - 2t³, at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
    // An overshooting middle key is passed through.
    Tween::EaseCurve overshoot(
        {{0.0f, 0.0f, 0.0f, 2.0f}, {0.7f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(overshoot.Evaluate(0.7f), 1.2f, 1e-6f);
    // Halfway between the last two keys, with flat tangents, the value is the mean of 1.2 and 1.0,
    // about 1.1: the curve is not cut off at one.
    EXPECT_GT(overshoot.Evaluate(0.85f), 1.0f);
    // A curve without keys returns the time itself, as a linear ease would.
    EXPECT_NEAR(Tween::EaseCurve().Evaluate(0.4f), 0.4f, 1e-6f);
}

}  // namespace
}  // namespace TweenTests
