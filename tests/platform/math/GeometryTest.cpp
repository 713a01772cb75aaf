/*
 * Checks rectangles, axis-aligned boxes, planes and rays with hand-computed values. Much of it
 * pins down edge behaviour: which borders count as inside, and what a ray query reports when the
 * target is behind, parallel or around the origin. Rays normalise their direction, so the
 * distances are in world units whatever length the direction was given.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "tests/platform/math/MathExpect.h"

namespace Engine {
namespace {

TEST(RectTest, AccessorsContainsAndOverlaps) {
    const Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    EXPECT_EQ(r.XMax(), 5.0f);
    EXPECT_EQ(r.YMax(), 8.0f);
    EXPECT_EQ(r.Center(), Vector2(3, 5));
    EXPECT_EQ(r.Size(), Vector2(4, 6));
    EXPECT_EQ(r.Position(), Vector2(1, 2));

    struct Case {
        Vector2 point;
        bool inside;
    };
    // The minimum edges belong to the rectangle and the maximum edges do not: (1, 2) is inside,
    // but x = 5 or y = 8 is outside. Adjacent rectangles therefore never both claim a point on
    // their shared edge.
    const Case points[] = {
        {{3, 5}, true}, {{1, 2}, true}, {{5, 5}, false}, {{3, 8}, false}, {{0.9f, 5}, false}};
    for (const Case& c : points) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
    }
    EXPECT_TRUE(r.Overlaps(Rect(4, 7, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));  // touching edge
    EXPECT_TRUE(r.Overlaps(Rect(2, 3, 1, 1)));   // fully inside
}

TEST(BoundsTest, IntersectRayHitsMissesAndStartsInside) {
    const Bounds box({0, 0, 0}, {2, 2, 2});
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // The box spans -1 to 1 on each axis. From x = -5 the near face is 4 away, although the
    // direction is given with length 10. The diagonal ray has length 7.071 and reaches z = -1
    // after 4/5 of it, about 5.657, at (0.6, 0.8, -1).
    const Case cases[] = {
        {Ray({0, 0, -5}, Vector3::Forward()), true, 4},
        {Ray({-5, 0.5f, 0.5f}, {10, 0, 0}), true, 4},
        {Ray({3, 4, -5}, {-3, -4, 5}), true, 7.0710678f * (1.0f - 1.0f / 5.0f)},  // enters through z = -1
        {Ray({0, 0, -5}, Vector3::Back()), false, 0},                             // box behind
        {Ray({0, 2, -5}, Vector3::Forward()), false, 0},                          // parallel, above
        {Ray({0, 0, -5}, {0, 1, 1}), false, 0},
        {Ray({0, 0, 0.5f}, Vector3::Forward()), true, -1.5f},  // inside: entry lies behind
        {Ray({1, 1, -5}, Vector3::Forward()), true, 4},        // grazes an edge
    };
    for (const Case& c : cases) {
        float distance = -99;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.ray.origin << " " << c.ray.direction;
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.ray.origin << " " << c.ray.direction;
        }
    }
}

TEST(BoundsTest, GrowsContainsAndClosestPoint) {
    Bounds b({1, 1, 1}, {2, 2, 2});
    EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains({2, 0, 1}));  // faces count
    EXPECT_FALSE(b.Contains({2.01f, 0, 1}));

    b.Encapsulate(Vector3(-2, 1, 1));
    EXPECT_EQ(b.Min(), Vector3(-2, 0, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 2, 2));
    // Bounds takes a centre and a full size, so this box covers y from 4.5 to 5.5 and z from -0.5
    // to 0.5; only the sides that stick out move.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.Min(), Vector3(-2, 0, -0.5f));
    EXPECT_EQ(b.Max(), Vector3(2, 5.5f, 2));
    // The amount is added to the whole size, so each face moves by half of it, here 1.
    b.Expand(2);
    EXPECT_EQ(b.Min(), Vector3(-3, -1, -1.5f));
    EXPECT_EQ(b.Max(), Vector3(3, 6.5f, 3));

    Bounds s;
    s.SetMinMax({0, 0, 0}, {4, 2, 2});
    EXPECT_EQ(s.center, Vector3(2, 1, 1));
    EXPECT_EQ(s.Size(), Vector3(4, 2, 2));
    // Each axis is clamped on its own: 9 becomes 4, 1 stays and -3 becomes 0. A point already
    // inside is returned as it is.
    EXPECT_EQ(s.ClosestPoint({9, 1, -3}), Vector3(4, 1, 0));
    EXPECT_EQ(s.ClosestPoint({1, 1, 1}), Vector3(1, 1, 1));
}

TEST(PlaneTest, RaycastAndSignedDistance) {
    const Plane ground(Vector3(0, 5, 0), Vector3(0, 1, 0));  // y = 1, facing up
    EXPECT_TRUE(Near(ground.normal, Vector3::Up()));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({3, 4, 3}), 3.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({0, -1, 0}), -2.0f);

    float enter = 0;
    // The distance is 4, from y = 5 down to y = 1, and not the 2 that the unnormalised direction
    // would give.
    EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -2, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::Up()), enter));
    EXPECT_FLOAT_EQ(enter, -4.0f);  // behind: distance still given
    // A parallel ray never meets the plane; the distance is reset to 0, replacing the -4 left by
    // the call before.
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::Right()), enter));
    EXPECT_EQ(enter, 0.0f);

    const Ray ray({1, 2, 3}, {0, 0, 10});
    EXPECT_EQ(ray.direction, Vector3::Forward());
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 2, 5));
}

}  // namespace
}  // namespace Engine
