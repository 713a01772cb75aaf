#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/PathType.h"
#include "platform/tween/TweenComponent.h"

namespace Tween {

/// A scene component holding a prepared path (world waypoints after the object's own position) and its
/// tween settings with an id. Its own tween moves its object along the path, turned as its orientation
/// says. See `TweenComponent` for when the tween is made and played.
class TweenPath : public TweenComponent {
public:
    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    Ease GetEaseType() const { return easeType_; }
    void SetEaseType(Ease ease) { easeType_ = ease; }
    int Loops() const { return loops_; }
    Tween::LoopType GetLoopType() const { return loopType_; }
    void SetLoops(int loops, Tween::LoopType type) {
        loops_ = loops;
        loopType_ = type;
    }
    Tween::PathType GetPathType() const { return pathType_; }
    Tween::PathMode GetPathMode() const { return pathMode_; }
    void SetPath(std::vector<Engine::Vector3> waypoints, Tween::PathType type, Tween::PathMode mode);
    const std::vector<Engine::Vector3>& Waypoints() const { return waypoints_; }
    PathOrientation Orientation() const { return orientation_; }
    void SetOrientation(PathOrientation orientation) { orientation_ = orientation; }
    /// The fraction of the path looked ahead when oriented to the path.
    float LookAhead() const { return lookAhead_; }
    void SetLookAhead(float lookAhead) { lookAhead_ = lookAhead; }
    void SetLookAtPosition(const Engine::Vector3& position) { lookAtPosition_ = position; }
    void SetLookAtTransform(Engine::Transform* transform) { lookAtTransform_ = transform; }
    bool IsIndependentUpdate() const { return isIndependentUpdate_; }

    /// Reads "id", "duration", "delay", "easeType", "loops", "loopType", "pathType", "pathMode",
    /// "waypoints" (world points), "orientation", "lookAhead", "lookAtPosition", "lookAtTransform",
    /// "isIndependentUpdate", "autoPlay" and "autoKill". Enums take a name or a number.
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    std::shared_ptr<Tweener> MakeTween() override;

private:
    std::string id_;
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    Ease easeType_ = DefaultEase;
    int loops_ = 1;
    Tween::LoopType loopType_ = Tween::LoopType::Restart;
    Tween::PathType pathType_ = Tween::PathType::CatmullRom;
    Tween::PathMode pathMode_ = Tween::PathMode::Full3D;
    std::vector<Engine::Vector3> waypoints_;
    PathOrientation orientation_ = PathOrientation::None;
    float lookAhead_ = 0.01f;
    Engine::Vector3 lookAtPosition_;
    Engine::Ref<Engine::Transform> lookAtTransform_;
    bool isIndependentUpdate_ = false;
};

}  // namespace Tween
