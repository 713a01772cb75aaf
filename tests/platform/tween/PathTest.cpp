/*
 * Checks paths first as plain geometry and then as tweens that move a transform. A path is
 * addressed by the fraction of its length, so equal steps of time give equal distances, and the
 * tween tests build on that to predict positions. Path tweens put the transform's own position in
 * front of the given waypoints, and turn it towards a point further along or towards a fixed one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Path.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace TweenTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Tween::Ease;
using Tween::PathType;
using Tween::Tweens;

// Compares by component, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(PathTest, LinearPathIsWalkedByLength) {
    Tween::Path path({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 30, 0)}, PathType::Linear);
    EXPECT_FLOAT_EQ(path.Length(), 40.0f);
    ExpectNear(path.PointAt(0.0f), Vector3(0, 0, 0));
    ExpectNear(path.PointAt(0.125f), Vector3(5, 0, 0));
    // The two legs are 10 and 30 long. Half of 40 is 20, which uses up the first leg and goes 10
    // up the second; splitting by waypoints would give the corner instead.
    ExpectNear(path.PointAt(0.5f), Vector3(10, 10, 0));
    ExpectNear(path.PointAt(1.0f), Vector3(10, 30, 0));
    ExpectNear(path.PointAt(7.0f), Vector3(10, 30, 0));
    // A single point has no length to divide by, and the path must still return that point.
    ExpectNear(Tween::Path({Vector3(1, 2, 3)}, PathType::CatmullRom).PointAt(0.5f), Vector3(1, 2, 3));
}

TEST(PathTest, SmoothPathPassesThroughItsPointsAtAnEvenSpeed) {
    Tween::Path path({Vector3(0, 0, 0), Vector3(5, 5, 0), Vector3(10, 0, 0)}, PathType::CatmullRom);
    ExpectNear(path.PointAt(0.5f), Vector3(5, 5, 0), 1e-2f);  // the middle point, by symmetry
    ExpectNear(path.PointAt(1.0f), Vector3(10, 0, 0));
    // The bound is the two straight chords, about 14.14 together; a curve through the same points
    // has to be longer.
    EXPECT_GT(path.Length(), 2.0f * Vector3::Distance(Vector3(0, 0, 0), Vector3(5, 5, 0)));
    std::vector<float> steps;
    for (int i = 0; i < 100; ++i) {
        steps.push_back(Vector3::Distance(path.PointAt(i / 100.0f), path.PointAt((i + 1) / 100.0f)));
    }
    auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    // Walking a spline by its raw parameter gives uneven steps. The longest of the hundred may
    // exceed the shortest by less than 2 percent.
    EXPECT_LT(*longest / *shortest, 1.02f);
}

/// Frames of a quarter second (a frame's game time is capped at a third of a second).
class PathTweenTest : public TestSupport::EngineTest {};

TEST_F(PathTweenTest, PathTweenStartsAtTheTransformAndLooksAhead) {
    auto* mover = GameObject::Create("Mover")->GetTransform();
    mover->SetPosition(Vector3(0, 0, 0));
    // The object's nose is its +x axis.
    auto tween = Tweens::Path(mover, {Vector3(10, 0, 0), Vector3(10, 0, 10)}, 2.0f, PathType::Linear);
    // The arguments are how far ahead to look, as a share of the path, then the object's own axis
    // to point that way and its up axis.
    tween->SetLookAt(0.01f, Vector3(1, 0, 0), Vector3(0, 1, 0)).SetEase(Ease::Linear);
    Tick(2, 0.25f);
    ExpectNear(mover->Position(), Vector3(5, 0, 0));
    ExpectNear(mover->TransformDirection(Vector3(1, 0, 0)), Vector3(1, 0, 0));
    ExpectNear(mover->TransformDirection(Vector3(0, 1, 0)), Vector3(0, 1, 0));
    Tick(4, 0.25f);
    // The path is 20 long over 2 seconds, so 1.5 seconds cover 15: the first leg of 10 and half of
    // the second.
    ExpectNear(mover->Position(), Vector3(10, 0, 5));
    ExpectNear(mover->TransformDirection(Vector3(1, 0, 0)), Vector3(0, 0, 1));
    Tick(2, 0.25f);
    ExpectNear(mover->Position(), Vector3(10, 0, 10));
    // At the very end it keeps facing the way it came.
    ExpectNear(mover->TransformDirection(Vector3(1, 0, 0)), Vector3(0, 0, 1));
    // The finished tween ends itself, yet the handle can still be asked.
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(PathTweenTest, BackAndForthPathFacesItsWayAndLooksAtAPoint) {
    auto* mover = GameObject::Create("Mover")->GetTransform();
    auto tween = Tweens::Path(mover, {Vector3(0, 0, 8)}, 1.0f, PathType::Linear);
    tween->SetLookAt(0.1f).SetEase(Ease::Linear).SetLoops(2, Tween::LoopType::Yoyo);
    Tick(1, 0.25f);
    ExpectNear(mover->Forward(), Vector3(0, 0, 1));
    Tick(4, 0.25f);  // on the way back
    // 1.25 seconds is a quarter into the second loop, so 2 of the 8 units are already walked back.
    ExpectNear(mover->Position(), Vector3(0, 0, 6));
    // Facing follows the direction of travel and not that of the path, so it flips on the way
    // back.
    ExpectNear(mover->Forward(), Vector3(0, 0, -1));

    auto* watcher = GameObject::Create("Watcher")->GetTransform();
    Tweens::Path(watcher, {Vector3(10, 0, 0)}, 1.0f, PathType::Linear)
        ->SetLookAt(Vector3(5, 0, 5))
        .SetEase(Ease::Linear);
    Tick(2, 0.25f);
    // At half time the watcher is at (5, 0, 0), straight beside the fixed point (5, 0, 5), which
    // makes its forward +z.
    ExpectNear(watcher->Forward(), Vector3(0, 0, 1));
}

}  // namespace
}  // namespace TweenTests
