/*
 * Pins the numeric behaviour of the two-, three- and four-component vectors: handedness,
 * normalizing, angles, projection, interpolation, operators and conversions. The tests share no
 * state, and the longer ones walk a table of cases and stream the inputs so that a failure names
 * its row. Results that pass through a root or a division are mostly compared with a tolerance,
 * while EXPECT_EQ covers results that must match under the vectors' own equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "tests/platform/math/MathExpect.h"

namespace Engine {
namespace {

TEST(VectorTest, CrossFollowsLeftHandedAxes) {
    // The three products are the cyclic turns of one rule, so swapped operands or a flipped sign
    // fail here. For the first, z = 1*1 - 0*0 = 1, which is forward.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(VectorTest, NormalizedKeepsTinyVectorsZero) {
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f)));
    // Lengths 1e-6 and 5e-6 collapse to zero while 2e-5 below still becomes a unit vector, so the
    // cut-off has to lie between them.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2(0, 0).Normalized(), Vector2::Zero());
    EXPECT_TRUE(Near(Vector2(0, -2e-5f).Normalized(), Vector2::Down()));
    EXPECT_EQ(Vector4(0, 0, 5e-6f, 0).Normalized(), Vector4::Zero());
}

TEST(VectorTest, AngleInDegrees) {
    struct Case {
        Vector3 a, b;
        float degrees;
    };
    // Third row: the dot product 2 over the lengths 1.414 * 2 gives 0.707, so 45 degrees. For the
    // parallel row rounding can push the cosine just above 1, where acos gives NaN, yet 0 is
    // required. A zero vector has no direction and counts as 0 degrees.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90},
        {Vector3::Forward(), Vector3::Back(), 180},
        {{1, 1, 0}, {2, 0, 0}, 45},
        {{5, 5, 5}, {1, 1, 1}, 0},
        {Vector3::Zero(), Vector3::Up(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-3f) << c.a << " " << c.b;
    }
    // The cosine is -1 / 1.414, so an obtuse angle must not be folded back to 45.
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 1}), 135.0f, 1e-3f);
}

TEST(VectorTest, ProjectionsMovesAndClamps) {
    // The axis need not be a unit vector: dot 8 over squared length 4 is 2, and 2 * (0, 2, 0) is
    // (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0)));
    // A zero axis yields zero instead of a division by zero; as a plane normal, two lines down, it
    // removes nothing and the input comes back.
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::Zero()), Vector3::Zero());
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Vector3(3, 0, 5)));
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::Zero()), Vector3(3, 4, 5));

    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0)));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 1, 0}, 5), Vector3(1, 1, 0));  // no overshoot
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, 4}, 1), Vector2(0, 1)));

    // Length 10 is scaled by 5 / 10; the next vector, about 1.41 long, is under the limit and
    // stays as it is.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 6, 8}, 5), Vector3(0, 3, 4)));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 1}, 5), Vector3(0, 1, 1));

    // Lerp holds t = 1.5 at 1, whereas LerpUnclamped runs on to 10 * 1.5 = 15.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 1.5f), Vector3(10, 20, 30));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 1.5f), Vector3(15, 30, 45));
    EXPECT_EQ(Vector4::Lerp({0, 0, 0, 0}, {4, 4, 4, 4}, -1), Vector4::Zero());
    // Min and Max work per component, so the result can be equal to neither input.
    EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 0, -1}), Vector3(1, 0, -2));
    EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 0, -1}), Vector3(3, 5, -1));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
}

TEST(VectorTest, SlerpTurnsTheDirectionAndBlendsTheLength) {
    const float h = std::sqrt(0.5f);
    struct Case {
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    // Direction and length blend separately: lengths 2 and 4 at t = 0.5 give length 3 at 45
    // degrees. A third of the quarter turn is 30 degrees, hence cos(PI / 6) and 0.5.
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up(), 0.5f, {h, h, 0}},
        {Vector3::Right(), Vector3::Forward(), 1.0f / 3.0f, {std::cos(Mathf::PI / 6), 0, 0.5f}},
        {Vector3::Right() * 2, Vector3::Up() * 4, 0.5f, Vector3(h, h, 0) * 3},
        {Vector3::Right(), Vector3::Up(), 0.0f, Vector3::Right()},
        {Vector3::Right(), Vector3::Up(), 1.0f, Vector3::Up()},
        {Vector3::Right(), Vector3::Up(), 2.0f, Vector3::Up()},  // t is clamped
        {Vector3::Right(), Vector3::Up(), -1.0f, Vector3::Right()},
        {{2, 0, 0}, {4, 0, 0}, 0.5f, {3, 0, 0}},         // parallel: linear
        {Vector3::Zero(), {0, 0, 4}, 0.25f, {0, 0, 1}},  // zero: linear
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Vector3::Slerp(c.a, c.b, c.t), c.expected)) << c.a << " " << c.b << " " << c.t;

    // Opposite vectors pass through a perpendicular of the same length.
    const Vector3 a(0, 0, 0.25f);
    const Vector3 half = Vector3::Slerp(a, -a, 0.5f);
    // Opposite directions fix no single plane to turn in, so only the length and the right angle
    // are checked, not which perpendicular was taken.
    EXPECT_NEAR(half.Magnitude(), 0.25f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, a), 0.0f, 1e-6f);
    EXPECT_TRUE(Near(Vector3::Slerp(a, -a, 1.0f), -a));
}

TEST(VectorTest, OperatorsIndexAndConversions) {
    Vector3 v(1, 2, 3);
    v[1] = 7;
    EXPECT_EQ(v, Vector3(1, 7, 3));
    EXPECT_EQ(-v * 2.0f / 2.0f + Vector3::One(), Vector3(0, -6, -2));
    EXPECT_EQ(Vector3(1, 2, 3) * Vector3(2, 3, 4), Vector3(2, 6, 12));
    // Equality must not be so loose that a difference of 0.0001 disappears.
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    EXPECT_THROW(static_cast<void>(v[3]), std::out_of_range);
    EXPECT_THROW(static_cast<void>(Vector2()[-1]), std::out_of_range);

    // Widening fills the new component with 0 and narrowing drops the last one.
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(ToVector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1), Vector4(1, 2, 3, 1));
    EXPECT_EQ(ToVector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace Engine
