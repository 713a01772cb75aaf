#pragma once

#include <optional>
#include <span>

#include "platform/math/Math.h"

namespace ThumbGen {

/// An orthographic view of a square picture: where the camera stands, how it is turned, half the side of
/// what it shows, and its clip planes.
struct ThumbnailView {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    float orthographicSize = 1.0f;
    float nearClip = 0.1f;
    float farClip = 10.0f;
};

/// Frames points for a square thumbnail.
class ThumbnailFraming {
public:
    /// The view turned as a pitch-yaw pivot turns its camera (degrees: pitch about x, then yaw about y) that
    /// shows every point with the points' extent centred, the wider of its two sides filling the picture
    /// but for `margin` (a share of the side, 0 to below 0.5) on each edge. Nothing without points.
    static std::optional<ThumbnailView> Fit(std::span<const Engine::Vector3> points, float pitch, float yaw,
                                            float margin);
};

}  // namespace ThumbGen
