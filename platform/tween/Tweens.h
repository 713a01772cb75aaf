#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/tween/PathTweener.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/ValueTweener.h"

namespace Engine {
class Transform;
}

namespace Tween {

/// The tween engine: makes tweens, runs every live one once per frame (in the Update phase, on a hidden
/// object kept across scene changes; a tween first moves in the frame after the one it was made in), and
/// finds and kills them by target or id. Main thread only.
class Tweens {
public:
    // Value tweens through a setter. The getter forms start from the property's value when the tween
    // starts; the forms with a start value start from that.
    static std::shared_ptr<Tweener> To(std::function<float()> getter, std::function<void(float)> setter,
                                       float end, float duration);
    static std::shared_ptr<Tweener> To(std::function<void(float)> setter, float start, float end,
                                       float duration);
    static std::shared_ptr<Tweener> To(std::function<Engine::Vector2()> getter,
                                       std::function<void(const Engine::Vector2&)> setter,
                                       Engine::Vector2 end, float duration);
    static std::shared_ptr<Tweener> To(std::function<Engine::Vector3()> getter,
                                       std::function<void(const Engine::Vector3&)> setter,
                                       Engine::Vector3 end, float duration);
    static std::shared_ptr<Tweener> To(std::function<Engine::Color()> getter,
                                       std::function<void(const Engine::Color&)> setter, Engine::Color end,
                                       float duration);

    // Transform tweens, tied to the transform.
    static std::shared_ptr<Tweener> Move(Engine::Transform* transform, Engine::Vector3 end, float duration);
    static std::shared_ptr<Tweener> LocalMove(Engine::Transform* transform, Engine::Vector3 end,
                                              float duration);
    /// World Euler angles in degrees; each axis turns the shorter way unless the tween is relative.
    static std::shared_ptr<Tweener> Rotate(Engine::Transform* transform, Engine::Vector3 endDegrees,
                                           float duration);
    static std::shared_ptr<Tweener> LocalRotate(Engine::Transform* transform, Engine::Vector3 endDegrees,
                                                float duration);
    /// The local scale.
    static std::shared_ptr<Tweener> Scale(Engine::Transform* transform, Engine::Vector3 end, float duration);
    /// Along a path from the transform's position through world waypoints.
    static std::shared_ptr<PathTweener> Path(Engine::Transform* transform,
                                             std::vector<Engine::Vector3> waypoints, float duration,
                                             PathType type = PathType::Linear,
                                             PathMode mode = PathMode::Full3D);

    /// Kills every tween tied to the target; returns how many.
    static int Kill(const Engine::Object* target, bool complete = false);
    /// Kills every tween with the id; returns how many.
    static int Kill(std::string_view id, bool complete = false);
    static void KillAll(bool complete = false);

    /// The live tweens tied to a target, or with an id, in the order they were made.
    static std::vector<std::shared_ptr<Tweener>> TweensOf(const Engine::Object* target);
    static std::vector<std::shared_ptr<Tweener>> TweensWithId(std::string_view id);
    /// Live tweens, playing or paused.
    static std::size_t ActiveCount();

private:
    friend class TweenRunner;

    template <class T>
    static std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        Register(tween);
        return tween;
    }
    static void Register(std::shared_ptr<Tweener> tween);
    /// One frame of every live tween (the runner's Update).
    static void Update();
    /// Drops every tween without a callback (the runner is going away with the engine's objects).
    static void Clear();
};

}  // namespace Tween
