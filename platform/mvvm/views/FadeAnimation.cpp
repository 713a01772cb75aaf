/*
 * Maps animation progress onto the alpha of the object's canvas group. The endpoints are optional
 * and resolved on every Apply, so changing the animation type also changes those that were left
 * unset.
 */
#include "platform/mvvm/views/FadeAnimation.h"

#include <string_view>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/widgets/CanvasGroup.h"

REGISTER_COMPONENT(Mvvm::FadeAnimation)

namespace Mvvm {
namespace {

/// A field that is there sets the alpha; one that is not keeps the default of the animation's type.
void ReadAlpha(Engine::FieldReader& fields, std::string_view name, std::optional<float>& alpha) {
    // Leaving the optional empty keeps an absent field distinct from an explicit 0.
    if (!fields.Has(name))
        return;
    float value = 0.0f;
    fields.Read(name, value);
    alpha = value;
}

}  // namespace

float FadeAnimation::From() const {
    // With nothing set, an enter animation starts at 0 and an exit animation at 1; To mirrors
    // this.
    return from_.value_or(GetAnimationType() == AnimationType::EnterAnimation ? 0.0f : 1.0f);
}

float FadeAnimation::To() const {
    return to_.value_or(GetAnimationType() == AnimationType::EnterAnimation ? 1.0f : 0.0f);
}

void FadeAnimation::Apply(float progress) {
    auto* group = GetComponent<Widgets::CanvasGroup>();
    if (!group)
        group = GetGameObject()->AddComponent<Widgets::CanvasGroup>();
    // From 0.2 to 1.0, a progress of 0.5 gives an alpha of 0.6.
    group->SetAlpha(Engine::Mathf::Lerp(From(), To(), progress));
}

void FadeAnimation::Deserialize(Engine::FieldReader& fields) {
    UIAnimation::Deserialize(fields);
    ReadAlpha(fields, "from", from_);
    ReadAlpha(fields, "to", to_);
}

}  // namespace Mvvm
