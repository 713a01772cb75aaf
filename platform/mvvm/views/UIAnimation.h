#pragma once

#include "platform/engine/Component.h"
#include "platform/mvvm/views/AnimationType.h"

namespace Mvvm {

/// Base of the animations a window template carries on its root: each plays over its duration while the
/// window is shown (enter) or hidden (exit). The window drives it through `Apply`, from 0 (start) to 1
/// (end); a skipped animation is applied at 1 at once, and an exit animation is put back at 0 once the
/// window is hidden, so the window looks as before the next time it is shown.
class UIAnimation : public Engine::Component {
public:
    AnimationType GetAnimationType() const { return type_; }
    void SetAnimationType(AnimationType type) { type_ = type; }
    /// Seconds of unscaled time; 0 finishes at once.
    float GetDuration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds < 0.0f ? 0.0f : seconds; }

    /// Puts the window at a point of the animation.
    virtual void Apply(float progress) = 0;

    /// Reads "animationType" ("EnterAnimation", "ExitAnimation" or its number) and "duration".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    AnimationType type_ = AnimationType::EnterAnimation;
    float duration_ = 0.3f;
};

}  // namespace Mvvm
