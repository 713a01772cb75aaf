/*
 * Gives points at constant speed along straight or smooth segments. The constructor walks the
 * segments once through OnSegment and records the running length at each sample. PointAt turns a
 * fraction into a distance, finds the sample interval that holds it and converts that back to a
 * segment and a parameter for OnSegment.
 */
#include "platform/tween/Path.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace Tween {
namespace {

// Enough samples that the speed along a smooth segment stays within a fraction of a percent.
constexpr std::size_t SamplesPerSegment = 24;

}  // namespace

Path::Path(std::vector<Engine::Vector3> points, PathType type) : points_(std::move(points)), type_(type) {
    // With fewer than two points the table stays empty and the length 0, which PointAt handles
    // before it searches.
    if (points_.size() < 2)
        return;
    const std::size_t segments = points_.size() - 1;
    // On a straight segment distance grows evenly with the parameter, so its end is the only
    // sample needed.
    const std::size_t samples = type_ == PathType::Linear ? 1 : SamplesPerSegment;
    distances_.reserve(segments * samples + 1);
    distances_.push_back(0.0f);
    Engine::Vector3 previous = points_.front();
    for (std::size_t s = 0; s < segments; ++s) {
        for (std::size_t i = 1; i <= samples; ++i) {
            Engine::Vector3 p = OnSegment(s, static_cast<float>(i) / static_cast<float>(samples));
            length_ += Engine::Vector3::Distance(previous, p);
            distances_.push_back(length_);
            previous = p;
        }
    }
}

// A Catmull-Rom curve: u = 0 gives p1 and u = 1 gives p2, while the outer neighbours p0 and p3
// only shape the tangents.
Engine::Vector3 Path::OnSegment(std::size_t segment, float u) const {
    const Engine::Vector3& p1 = points_[segment];
    const Engine::Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear)
        return Engine::Vector3::LerpUnclamped(p1, p2, u);
    // Beyond the ends the curve continues straight: mirrored neighbours as the outer control points.
    const Engine::Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 + (p1 - p2);
    const Engine::Vector3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 + (p2 - p1);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Engine::Vector3 Path::PointAt(float fraction) const {
    if (points_.empty())
        return Engine::Vector3::Zero();
    if (points_.size() == 1 || length_ <= 0.0f)
        return points_.front();
    const float distance = Engine::Mathf::Clamp01(fraction) * length_;
    // The search skips the first entry so that an earlier one exists even for distance 0.
    auto it = std::lower_bound(distances_.begin() + 1, distances_.end(), distance);
    if (it == distances_.end())
        return points_.back();
    const std::size_t sample = static_cast<std::size_t>(it - distances_.begin());  // 1-based end sample
    const float before = *(it - 1);
    const float span = *it - before;
    const float within = span > 0.0f ? (distance - before) / span : 0.0f;
    const std::size_t samples = type_ == PathType::Linear ? 1 : SamplesPerSegment;
    // On a smooth path, sample 30 lies in segment 29 / 24 = 1 with remainder 5; halfway through
    // that interval u is 5.5 / 24, about 0.229.
    const std::size_t segment = (sample - 1) / samples;
    const float u = (static_cast<float>((sample - 1) % samples) + within) / static_cast<float>(samples);
    return OnSegment(segment, u);
}

}  // namespace Tween
