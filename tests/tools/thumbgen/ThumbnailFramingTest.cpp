/*
 * Checks the camera that Fit gives for a set of points by projecting each point onto the camera's
 * own right, up and forward axes. The sideways distances are held against the orthographic half
 * size and the depth against the clip planes, so no picture has to be drawn. Fit must also give an
 * empty result when it has no points.
 */
#include "tools/thumbgen/ThumbnailFraming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Engine::Vector3;

// Bits 0, 1 and 2 of the counter choose high or low for x, y and z: corner 5 (binary 101) is high
// x, low y, high z.
std::vector<Vector3> Box(Vector3 low, Vector3 high) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
    return corners;
}

TEST(ThumbnailFramingTest, EveryPointIsInViewAndTheWiderSideFillsThePictureButTheMargin) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        float pitch, yaw, margin;
    } cases[] = {
        {"a cube at the origin", Box({-1, -1, -1}, {1, 1, 1}), 45, 45, 0.04f},
        {"a long box far from the origin", Box({40, 2, -3}, {52, 3, -1}), 30, 0, 0.1f},
        {"a flat plate seen from above", Box({-5, 0, -2}, {5, 0, 2}), 90, 0, 0.0f},
        {"a tall post seen from the side", Box({0, 0, 0}, {0.2f, 9, 0.2f}), 0, 120, 0.25f},
        {"one point", {Vector3(3, 4, 5)}, 45, 45, 0.04f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = ThumbGen::ThumbnailFraming::Fit(c.points, c.pitch, c.yaw, c.margin);
        ASSERT_TRUE(view);
        const Vector3 right = view->rotation * Vector3::Right();
        const Vector3 up = view->rotation * Vector3::Up();
        const Vector3 forward = view->rotation * Vector3::Forward();
        // Both vectors have unit length, so a dot product of 1 means they point the same way.
        EXPECT_NEAR(Vector3::Dot(forward, Engine::Quaternion::Euler(c.pitch, c.yaw, 0) * Vector3::Forward()),
                    1.0f, 1e-5f);
        float widest = 0.0f;
        for (const Vector3& p : c.points) {
            const Vector3 d = p - view->position;
            const float x = Vector3::Dot(d, right), y = Vector3::Dot(d, up), z = Vector3::Dot(d, forward);
            EXPECT_LE(std::abs(x), view->orthographicSize + 1e-4f);
            EXPECT_LE(std::abs(y), view->orthographicSize + 1e-4f);
            EXPECT_GT(z, view->nearClip);
            EXPECT_LT(z, view->farClip);
            widest = std::max({widest, std::abs(x), std::abs(y)});
        }
        // The margin is a share of the whole picture on both sides: at 0.04 the widest point lies
        // at 0.92 of the half size. A single point has no extent to fill the picture with, so it
        // is left out.
        if (c.points.size() > 1)
            EXPECT_NEAR(widest, view->orthographicSize * (1.0f - 2.0f * c.margin), 1e-3f);
    }
}

TEST(ThumbnailFramingTest, NothingToFrameWithoutPoints) {
    EXPECT_FALSE(ThumbGen::ThumbnailFraming::Fit({}, 45, 45, 0.04f));
}

}  // namespace
