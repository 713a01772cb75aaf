/*
 * Measures the points along the camera's own axes, not the world's, and builds from that box an
 * orthographic camera that holds all of them.
 */
#include "tools/thumbgen/ThumbnailFraming.h"

#include <algorithm>
#include <limits>

namespace ThumbGen {

std::optional<ThumbnailView> ThumbnailFraming::Fit(std::span<const Engine::Vector3> points, float pitch,
                                                   float yaw, float margin) {
    using Engine::Vector3;
    if (points.empty())
        return std::nullopt;
    const Engine::Quaternion rotation = Engine::Quaternion::Euler(pitch, yaw, 0.0f);
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 forward = rotation * Vector3::Forward();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Inverted infinite bounds let the first point set both ends.
    Vector3 low(inf, inf, inf), high(-inf, -inf, -inf);
    for (const Vector3& p : points) {
        const Vector3 v(Vector3::Dot(p, right), Vector3::Dot(p, up), Vector3::Dot(p, forward));
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    const float side = std::max(high.x - low.x, high.y - low.y);
    const float depth = high.z - low.z;
    // Room in front of the nearest point and behind the farthest, so neither sits on a clip plane.
    const float clearance = std::max({side, depth, 1e-3f}) * 0.5f + 1.0f;
    // With side 2 and depth 4 the clearance is 3: the near plane lies at 1.5 and the far one at 3
    // + 4 + 1.5 = 8.5.
    ThumbnailView view;
    view.rotation = rotation;
    view.position =
        right * ((low.x + high.x) * 0.5f) + up * ((low.y + high.y) * 0.5f) + forward * (low.z - clearance);
    const float shown = 1.0f - 2.0f * std::clamp(margin, 0.0f, 0.45f);
    // Side 2 with margin 0.04 gives 1 / 0.92, about 1.087; the floor keeps a single point's size
    // above zero.
    view.orthographicSize = std::max(side * 0.5f, 1e-3f) / shown;
    view.nearClip = clearance * 0.5f;
    view.farClip = clearance + depth + clearance * 0.5f;
    return view;
}

}  // namespace ThumbGen
