/*
 * Builds a tween that moves the component's own object along its stored waypoints. `MakeTween`
 * creates the path, applies the orientation, and then sets the timing, loops, ease and id; the
 * base class decides when this happens and whether the tween plays.
 */
#include "platform/tween/TweenPath.h"

#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/EnumField.h"

REGISTER_COMPONENT(Tween::TweenPath)

namespace Tween {

// Replaces the stored path without touching a tween already made; call `CreateTween` to build one
// from the new points.
void TweenPath::SetPath(std::vector<Engine::Vector3> waypoints, Tween::PathType type, Tween::PathMode mode) {
    waypoints_ = std::move(waypoints);
    pathType_ = type;
    pathMode_ = mode;
}

std::shared_ptr<Tweener> TweenPath::MakeTween() {
    // One waypoint is enough, because the path starts from the object's own position.
    if (waypoints_.empty()) {
        Base::Log::Warning("TweenPath '" + id_ + "' on '" + ObjectName() +
                           "' makes no tween: it has no waypoints");
        return nullptr;
    }
    auto tween = Tweens::Path(GetTransform(), waypoints_, duration_, pathType_, pathMode_);
    // The look-at is set before the chained settings, whose calls return a plain `Tweener&`
    // without `SetLookAt`. The argument's type picks the overload: a fraction, a transform or a
    // point.
    switch (orientation_) {
        case PathOrientation::None:
            break;
        case PathOrientation::ToPath:
            tween->SetLookAt(lookAhead_);
            break;
        case PathOrientation::LookAtTransform:
            // With no transform set, the object still moves along the path but gets no look-at.
            if (Engine::Transform* at = lookAtTransform_.Get())
                tween->SetLookAt(at);
            break;
        case PathOrientation::LookAtPosition:
            tween->SetLookAt(lookAtPosition_);
            break;
    }
    tween->SetDelay(delay_).SetLoops(loops_, loopType_).SetEase(easeType_).SetId(id_);
    tween->SetUpdate(isIndependentUpdate_);
    return tween;
}

void TweenPath::Deserialize(Engine::FieldReader& fields) {
    TweenComponent::Deserialize(fields);
    fields.Read("id", id_);
    fields.Read("duration", duration_);
    fields.Read("delay", delay_);
    Widgets::ReadEnumField(fields, "easeType", EaseNames, easeType_);
    fields.Read("loops", loops_);
    Widgets::ReadEnumField(fields, "loopType", LoopTypeNames, loopType_);
    Widgets::ReadEnumField(fields, "pathType", PathTypeNames, pathType_);
    Widgets::ReadEnumField(fields, "pathMode", PathModeNames, pathMode_);
    fields.Read("waypoints", waypoints_);
    Widgets::ReadEnumField(fields, "orientation", PathOrientationNames, orientation_);
    fields.Read("lookAhead", lookAhead_);
    fields.Read("lookAtPosition", lookAtPosition_);
    fields.Read("lookAtTransform", lookAtTransform_);
    fields.Read("isIndependentUpdate", isIndependentUpdate_);
}

}  // namespace Tween
