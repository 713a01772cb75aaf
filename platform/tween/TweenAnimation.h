#pragma once

#include "platform/engine/Ref.h"
#include "platform/tween/TweenAnimationSettings.h"
#include "platform/tween/TweenComponent.h"

namespace Tween {

/// A scene component holding one tween's settings and an id: it animates its target (its own object with
/// `targetIsSelf`, else the object of the `target` component) as the animation type says. See
/// `TweenComponent` for when the tween is made and played.
class TweenAnimation : public TweenComponent {
public:
    TweenAnimationSettings& Settings() { return settings_; }
    const TweenAnimationSettings& Settings() const { return settings_; }
    const std::string& Id() const { return settings_.id; }

    bool GetTargetIsSelf() const { return targetIsSelf_; }
    void SetTargetIsSelf(bool self) { targetIsSelf_ = self; }
    Engine::Component* GetTarget() const { return target_.Get(); }
    void SetTarget(Engine::Component* target) { target_ = target; }

    /// Reads the settings under their own names ("delay", "duration", "easeType", "easeCurve", "loopType",
    /// "loops", "id", "isRelative", "isFrom", "isIndependentUpdate", "isActive", "isValid", "animationType",
    /// "useTargetAsV3", "endValueFloat", "endValueV3", "endValueV2", "endValueColor", "endValueString",
    /// "endValueRect", "endValueTransform"), "targetIsSelf", "target", "autoPlay" and "autoKill". Enums take
    /// a name or a number.
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    std::shared_ptr<Tweener> MakeTween() override;

private:
    Engine::GameObject* TargetObject() const;
    std::shared_ptr<Tweener> MakeForType(Engine::GameObject& object);
    void Problem(const std::string& what) const;

    TweenAnimationSettings settings_;
    bool targetIsSelf_ = true;
    Engine::Ref<Engine::Component> target_;
};

}  // namespace Tween
