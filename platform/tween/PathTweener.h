#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Path.h"
#include "platform/tween/Tweener.h"

namespace Tween {

/// Moves a transform's world position along a path that starts where the transform is when the tween
/// starts and runs through the waypoints. It can turn the transform as it goes: along the path (looking a
/// fraction of the path ahead), towards a point, or towards another transform. Made by `Tweens::Path`.
class PathTweener : public Tweener {
public:
    PathTweener(Engine::Transform* transform, std::vector<Engine::Vector3> waypoints, float duration,
                PathType type, PathMode mode);

    /// Faces the way of travel: the direction to the point `lookAhead` (a fraction of the path, 0..1) further
    /// on. `forwardDirection` is the transform's own axis that should point that way (+z when none), `up`
    /// the world direction its top keeps to (world up when none). In `Sidescroller2D` mode the transform's
    /// right (+x) follows the path instead.
    PathTweener& SetLookAt(float lookAhead, std::optional<Engine::Vector3> forwardDirection = std::nullopt,
                           std::optional<Engine::Vector3> up = std::nullopt);
    /// Keeps facing a world point.
    PathTweener& SetLookAt(const Engine::Vector3& position,
                           std::optional<Engine::Vector3> forwardDirection = std::nullopt,
                           std::optional<Engine::Vector3> up = std::nullopt);
    /// Keeps facing another transform (while it lives).
    PathTweener& SetLookAt(Engine::Transform* target,
                           std::optional<Engine::Vector3> forwardDirection = std::nullopt,
                           std::optional<Engine::Vector3> up = std::nullopt);

    /// The whole path, its first point where the transform was at the start (empty before the start).
    const Path& GetPath() const { return path_; }

protected:
    void CaptureStart() override;
    void CaptureFrom() override;
    void Apply(int loop, float eased) override;

private:
    enum class Facing { None, Ahead, Point, Transform };

    void Build(const Engine::Vector3& start);
    void Face(const Engine::Vector3& position, float eased);
    Engine::Quaternion Towards(Engine::Vector3 direction) const;

    Engine::Ref<Engine::Transform> transform_;
    std::vector<Engine::Vector3> waypoints_;
    PathType type_;
    PathMode mode_;
    Path path_;
    bool reversed_ = false;  // a `From` path runs from its last waypoint back to the start

    Facing facing_ = Facing::None;
    float lookAhead_ = 0.01f;
    Engine::Vector3 lookAtPoint_;
    Engine::Ref<Engine::Transform> lookAtTransform_;
    Engine::Vector3 forward_ = Engine::Vector3::Forward();
    Engine::Vector3 up_ = Engine::Vector3::Up();
};

}  // namespace Tween
