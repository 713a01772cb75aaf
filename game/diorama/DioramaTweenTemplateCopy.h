#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/tween/TweenAnimation.h"

namespace Engine {
class GameObject;
}

/// Copies template tween animations onto an object and starts them, as the tween copy sequences do: a
/// component of the object with the template's id only makes its tween again; otherwise a new component
/// takes the template's settings, with auto-kill and auto-play on, and starts when it first runs.
class DioramaTweenTemplateCopy {
public:
    /// What a new component animates: the object's own transform given as its target, or, as the
    /// template says, itself (or nothing when the template's target-is-self flag is off).
    enum class TargetRule { ObjectTransform, TemplateTargetIsSelf };

    /// `caches` is the sequence's scratch list: refilled with the object's own components, and grown by
    /// the new ones, so a later template of the same id in the same call finds them.
    static void Copy(const std::vector<Engine::Ref<Tween::TweenAnimation>>& templates,
                     Engine::GameObject& target, TargetRule rule,
                     std::vector<Engine::Ref<Tween::TweenAnimation>>& caches);
};
