/*
 * Checks rotations in a left-handed space where forward is +Z, right is +X and up is +Y. Angles
 * are in degrees, and Euler angles are applied about z, then x, then y. A quaternion and its
 * negation describe the same rotation, so some checks look at where vectors end up and not at
 * components. Degenerate input gets particular attention: gimbal lock, zero vectors, opposite
 * directions and equal endpoints.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/platform/math/MathExpect.h"

namespace Engine {
namespace {

// Same rotation, judged by what it does to the axes.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float eps) {
    // Comparing components would reject q against -q; the turned axes are the same for both.
    for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        if (!ApproximatelyEqual(a * axis, b * axis, eps)) {
            return ::testing::AssertionFailure() << a << " vs " << b << " on axis " << axis;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(QuaternionTest, EulerRotatesTheAxesOfLeftHandedSpace) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{90, 0, 0}, Vector3::Forward(), {0, -1, 0}},  // pitch down
        {{0, 90, 0}, Vector3::Forward(), {1, 0, 0}},   // turn right
        {{0, 0, 90}, Vector3::Right(), {0, 1, 0}},          {{0, 90, 0}, Vector3::Right(), {0, 0, -1}},
        {{90, 90, 0}, Vector3::Right(), {0, 0, -1}},  // x before y: x leaves right alone
        {{0, 90, 90}, Vector3::Right(), {0, 1, 0}},   // z before y: z lifts right to up first
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << "euler " << c.euler;
    }
}

TEST(QuaternionTest, EulerComposesYThenXThenZ) {
    // The rightmost factor acts on a vector first, so this product turns about z, then x, then y,
    // although it is written the other way round.
    const Quaternion composed = Quaternion::AngleAxis(45, Vector3::Up()) *
                                Quaternion::AngleAxis(30, Vector3::Right()) *
                                Quaternion::AngleAxis(60, Vector3::Forward());
    EXPECT_TRUE(Near(Quaternion::Euler(30, 45, 60), composed));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 0), Quaternion::Identity()));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in, expected;
    };
    // Angles come back in 0 to 360, so -30 returns as 330. Pitch is limited to a quarter turn
    // either way, so 120 becomes 60 with y and z turned by 180. At the lock z is set to 0 and y
    // takes over both turns: y - z = 20 when looking down, y + z = 40 when looking up.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{300, 120, 45}, {300, 120, 45}},
        {{45, 359, 181}, {45, 359, 181}},
        {{120, 0, 0}, {60, 180, 180}},  // x past 90 is expressed with x back in range
        {{90, 30, 10}, {90, 20, 0}},    // gimbal lock: y and z fold into y
        {{-90, 30, 10}, {270, 40, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 out = Quaternion::Euler(c.in).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
            // Compares through DeltaAngle because 359.999 and 0 are nearly the same angle but far
            // apart as numbers.
            EXPECT_NEAR(Mathf::DeltaAngle(out[i], c.expected[i]), 0.0f, 0.01f) << c.in << " gave " << out;
        }
    }
    // Close to the lock the angles may move between y and z, but the rotation must survive.
    for (Vector3 nearLock : {Vector3(89.99f, 30, 10), Vector3(89.9999f, 200, 70), Vector3(-89.95f, 10, 250),
                             Vector3(-89.9999f, 100, 300)}) {
        const Quaternion q = Quaternion::Euler(nearLock);
        const Vector3 out = q.EulerAngles();
        EXPECT_NEAR(Mathf::DeltaAngle(out.x, nearLock.x), 0.0f, 1e-3f) << nearLock;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(out), q, 1e-5f)) << nearLock << " gave " << out;
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsRightLevel) {
    // None of these is parallel to up, since the checks for a level right axis and a raised up
    // axis need a defined heading. Straight up and down are tested apart, for the forward axis
    // only.
    const Vector3 directions[] = {Vector3::Forward(), Vector3::Back(), Vector3::Right(), Vector3::Left(),
                                  {1, 2, 3},          {-1, 0.5f, -2},  {0.3f, -4, 0.1f}};
    for (Vector3 d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::Forward(), d.Normalized())) << d;
        // A right axis without a vertical part means that the rotation adds no roll.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f) << d;
        EXPECT_GT((q * Vector3::Up()).y, 0.0f) << d;
    }
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));
    // With +X given as up while looking forward, the up axis has to tip over to the right, which
    // is a roll of -90.
    EXPECT_TRUE(Near(Quaternion::LookRotation({0, 0, 1}, {1, 0, 0}), Quaternion::Euler(0, 0, -90)));
    // A zero vector has no direction to look in, so the result is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Forward along the up vector still looks that way.
    for (Vector3 d : {Vector3::Up(), Vector3::Down()}) {
        EXPECT_TRUE(Near(Quaternion::LookRotation(d) * Vector3::Forward(), d)) << d;
    }
}

TEST(QuaternionTest, InterpolationTakesTheShorterArcAndClamps) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    const Quaternion half = Quaternion::Euler(0, 45, 0);
    const Quaternion bNegated(-b.x, -b.y, -b.z, -b.w);  // same rotation, other hemisphere
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.5f), half));
    // The four components of a and bNegated have a negative dot product. One side must be negated
    // before blending, or the path would cover 270 degrees the other way round instead of 90.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, bNegated, 0.5f), half));
    EXPECT_TRUE(Near(Quaternion::Lerp(a, bNegated, 0.5f), half));
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, -1.0f), a));
    // Without clamping, t = 2 continues past the end: twice 90 gives 180.
    EXPECT_TRUE(Near(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Equal endpoints have no angle between them, where the usual slerp weights would divide by
    // the sine of zero.
    EXPECT_TRUE(Near(Quaternion::Slerp(b, b, 0.3f), b));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.25f), a), 22.5f, 0.05f);
}

TEST(QuaternionTest, AngleFromToAndRotateTowards) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The smaller angle counts: 10 and 350 are 20 apart, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(10, 0, 0), Quaternion::Euler(350, 0, 0)), 20.0f, 1e-2f);
    // Equal rotations must give exactly 0, with no rounding remainder.
    EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 30, 0)), 0.0f);

    // The opposite pairs are the hard ones: their cross product is zero and gives no axis, so any
    // perpendicular axis will do, and only the place where the vector lands is checked. Some
    // inputs are not of unit length, hence the normalising below.
    const std::pair<Vector3, Vector3> pairs[] = {
        {Vector3::Forward(), Vector3::Right()}, {{1, 2, 3}, {-2, 0.5f, 1}},
        {Vector3::Up(), Vector3::Up()},         {Vector3::Forward(), Vector3::Back()},
        {Vector3::Right(), Vector3::Left()},    {{0, 3, 0}, {0, -1, 0}},
    };
    for (const auto& [from, to] : pairs) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized()))
            << from << " -> " << to;
    }

    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(from, to, 10.0f), from), 10.0f, 0.05f);
    // A step larger than the remaining 90 degrees stops at the target and returns it exactly, so
    // callers can compare for arrival.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200.0f), to);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    const Vector3 v(1, -2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(Near(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::Normalize({0, 0, 0, 2}), Quaternion::Identity()));
    // A quaternion of zero length cannot be scaled to unit length; it becomes the identity and not
    // a set of NaNs. A zero axis below is treated the same way.
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::Identity());
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::Zero()), Quaternion::Identity());
}

}  // namespace
}  // namespace Engine
