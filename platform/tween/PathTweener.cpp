/*
 * Moves a transform along a path and, if asked, turns it on the way. CaptureStart and CaptureFrom
 * build the path from the transform's current position, so until one of them has run Apply finds
 * no points and does nothing. Apply then places the transform and hands the new position to Face,
 * which picks a direction that Towards turns into a rotation.
 */
#include "platform/tween/PathTweener.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace Tween {
namespace {

// The smallest look-ahead: a direction needs two distinct points.
constexpr float MinLookAhead = 0.0001f;

}  // namespace

PathTweener::PathTweener(Engine::Transform* transform, std::vector<Engine::Vector3> waypoints, float duration,
                         PathType type, PathMode mode)
    : Tweener(duration), transform_(transform), waypoints_(std::move(waypoints)), type_(type), mode_(mode) {
    SetTarget(transform);
}

// The SetLookAt overloads share the facing mode and both axes, so the latest call wins.
PathTweener& PathTweener::SetLookAt(float lookAhead, std::optional<Engine::Vector3> forwardDirection,
                                    std::optional<Engine::Vector3> up) {
    facing_ = Facing::Ahead;
    // A look-ahead that is NaN or infinite becomes 0.01, since clamping would let NaN through.
    lookAhead_ = std::isfinite(lookAhead) ? std::clamp(lookAhead, MinLookAhead, 1.0f) : 0.01f;
    forward_ = forwardDirection.value_or(Engine::Vector3::Forward());
    up_ = up.value_or(Engine::Vector3::Up());
    return *this;
}

PathTweener& PathTweener::SetLookAt(const Engine::Vector3& position,
                                    std::optional<Engine::Vector3> forwardDirection,
                                    std::optional<Engine::Vector3> up) {
    facing_ = Facing::Point;
    lookAtPoint_ = position;
    forward_ = forwardDirection.value_or(Engine::Vector3::Forward());
    up_ = up.value_or(Engine::Vector3::Up());
    return *this;
}

PathTweener& PathTweener::SetLookAt(Engine::Transform* target,
                                    std::optional<Engine::Vector3> forwardDirection,
                                    std::optional<Engine::Vector3> up) {
    facing_ = Facing::Transform;
    lookAtTransform_ = target;
    forward_ = forwardDirection.value_or(Engine::Vector3::Forward());
    up_ = up.value_or(Engine::Vector3::Up());
    return *this;
}

// Relative waypoints are offsets from the start, not from each other: start x = 1 with waypoints 2
// and 5 gives 1, 3 and 6.
void PathTweener::Build(const Engine::Vector3& start) {
    std::vector<Engine::Vector3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(start);
    for (const Engine::Vector3& p : waypoints_) {
        const Engine::Vector3 at = IsRelative() ? start + p : p;
        // A waypoint equal to the point before it is dropped, as it would add a segment without
        // length or direction.
        if (at != points.back())
            points.push_back(at);
    }
    // Reversed only now, because relative waypoints need the start position first.
    if (reversed_)
        std::reverse(points.begin(), points.end());
    path_ = Path(std::move(points), type_);
}

void PathTweener::CaptureStart() {
    if (Engine::Transform* t = transform_.Get())
        Build(t->Position());
}

void PathTweener::CaptureFrom() {
    // Must be set before CaptureStart, since Build reads it.
    reversed_ = true;
    CaptureStart();
}

void PathTweener::Apply(int loop, float eased) {
    Engine::Transform* t = transform_.Get();
    if (!t || path_.Points().empty())
        return;
    // Incremental loops go on from where the previous run of the path ended.
    const Engine::Vector3 offset =
        static_cast<float>(loop) * (path_.Points().back() - path_.Points().front());
    // PointAt clamps, so an ease that overshoots to 1.08 holds the transform at the path's end. On
    // loop 2, a path from x = 0 to x = 3 is shifted by 6; a closed path is not shifted at all.
    const Engine::Vector3 position = path_.PointAt(eased) + offset;
    t->SetPosition(position);
    Face(position, eased);
}

void PathTweener::Face(const Engine::Vector3& position, float eased) {
    Engine::Transform* t = transform_.Get();
    Engine::Vector3 direction;
    switch (facing_) {
        case Facing::None:
            return;
        case Facing::Ahead: {
            // Back and forth loops face the way they travel.
            const float step = IsRunningBackwards() ? -lookAhead_ : lookAhead_;
            const float ahead = eased + step;
            // With a look-ahead of 0.01, eased = 0.995 would need the point at 1.005, so the
            // stretch from 0.985 to 0.995 gives the direction. Running backwards, 0.005 uses the
            // stretch from 0.015 down to 0.005.
            if (ahead > 1.0f || ahead < 0.0f) {
                // Past an end: the direction of the last stretch, continued.
                direction = path_.PointAt(eased) - path_.PointAt(eased - step);
            } else {
                direction = path_.PointAt(ahead) - path_.PointAt(eased);
            }
            break;
        }
        case Facing::Point:
            direction = lookAtPoint_ - position;
            break;
        case Facing::Transform:
            // Once the target is gone, the last rotation stays.
            if (!lookAtTransform_)
                return;
            direction = lookAtTransform_->Position() - position;
            break;
    }
    // Dropping the height keeps the direction level.
    if (mode_ == PathMode::TopDown2D)
        direction.y = 0.0f;
    if (mode_ == PathMode::Sidescroller2D)
        direction.z = 0.0f;
    // Without a usable direction the rotation is left alone, for example when the target is at the
    // object's own position or an overshooting ease makes both path points clamp to the same end.
    if (direction.SqrMagnitude() < 1e-12f)
        return;
    t->SetRotation(Towards(direction));
}

// In the side view, a direction of (1, 1) gives 45 degrees about +z, and forward_ and up_ play no
// part. Otherwise the inverse rotation first brings forward_ onto +z, and LookRotation then takes
// +z onto the direction; the two factors cannot be swapped.
Engine::Quaternion PathTweener::Towards(Engine::Vector3 direction) const {
    if (mode_ == PathMode::Sidescroller2D) {
        // A path seen from the side: the object turns about the view axis only, its right (+x) along the way.
        const float degrees = std::atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg;
        return Engine::Quaternion::AngleAxis(degrees, Engine::Vector3::Forward());
    }
    // The rotation that turns the object's own forward axis onto the direction, its top towards `up`.
    return Engine::Quaternion::LookRotation(direction, up_) *
           Engine::Quaternion::Inverse(Engine::Quaternion::LookRotation(forward_, Engine::Vector3::Up()));
}

}  // namespace Tween
