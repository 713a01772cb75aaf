#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/PathType.h"

namespace Tween {

/// A path through points, walked at constant speed: a fraction of the way is the same fraction of the
/// path's length. A smooth path passes through every point and continues straight beyond the two ends.
class Path {
public:
    Path() = default;
    Path(std::vector<Engine::Vector3> points, PathType type);

    /// The point a fraction of the way along (clamped to [0, 1]); the only point for a one-point path.
    Engine::Vector3 PointAt(float fraction) const;
    float Length() const { return length_; }
    const std::vector<Engine::Vector3>& Points() const { return points_; }
    PathType Type() const { return type_; }

private:
    /// The curve of segment `segment` (from point i to point i + 1) at parameter u in [0, 1].
    Engine::Vector3 OnSegment(std::size_t segment, float u) const;

    std::vector<Engine::Vector3> points_;
    PathType type_ = PathType::Linear;
    /// Distance along the path at each sample: `SamplesPerSegment` samples per segment, and the end.
    std::vector<float> distances_;
    float length_ = 0.0f;
};

}  // namespace Tween
