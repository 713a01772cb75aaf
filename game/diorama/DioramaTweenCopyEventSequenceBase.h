#pragma once

#include <vector>

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenAnimation.h"

/// The base of the sequences that copy template tween animations onto objects and start them: a component
/// of the object with the template's id only makes its tween again; otherwise a new component takes the
/// template's settings, with auto-kill and auto-play on, and starts when it first runs. The components
/// added stay on the objects, so the next play finds them.
class DioramaTweenCopyEventSequenceBase : public DioramaEventSequenceBase {
public:
    /// The templates: tween-animation components of the scene (on an inactive object, so they never run).
    std::vector<Engine::Ref<Tween::TweenAnimation>> TweenAnimations;

    /// Copies the templates onto one object and starts them; nothing without an object.
    void PlayImmediately(Engine::GameObject* targetObject);

    /// Reads "TweenAnimations" (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// What a new component animates: the object's own transform given as its target, or, as the
    /// template says, itself (or nothing when the template's target-is-self flag is off).
    enum class TargetRule { ObjectTransform, TemplateTargetIsSelf };

    explicit DioramaTweenCopyEventSequenceBase(TargetRule rule);

private:
    TargetRule rule_;
    /// Scratch list of one copy: refilled with the object's own components, and grown by the new ones, so
    /// a later template of the same id in the same call finds them.
    std::vector<Engine::Ref<Tween::TweenAnimation>> tweenAnimCaches_;
};
