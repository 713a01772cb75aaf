/*
 * Fades a canvas group by interpolating its alpha between two ends, each read from the serialized
 * fields or else chosen by animation type: 0 to 1 for enter, 1 to 0 otherwise.
 */
#include "platform/mvvm/FadeAnimation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/widgets/CanvasGroup.h"

REGISTER_COMPONENT(Mvvm::FadeAnimation)

namespace Mvvm {

float FadeAnimation::From() const {
    return from_.value_or(GetAnimationType() == AnimationType::EnterAnimation ? 0.0f : 1.0f);
}

float FadeAnimation::To() const {
    return to_.value_or(GetAnimationType() == AnimationType::EnterAnimation ? 1.0f : 0.0f);
}

void FadeAnimation::Apply(float progress) {
    auto* group = GetComponent<Widgets::CanvasGroup>();
    if (!group)
        group = GetGameObject()->AddComponent<Widgets::CanvasGroup>();
    // With the default ends, progress 0.25 gives alpha 0.25 on enter and 0.75 otherwise.
    group->SetAlpha(Engine::Mathf::Lerp(From(), To(), progress));
}

void FadeAnimation::Deserialize(Engine::FieldReader& fields) {
    UIAnimation::Deserialize(fields);
    // Assigned only when the field is present, so a written 0 stays distinct from a missing value.
    if (fields.Has("from")) {
        float v = 0.0f;
        fields.Read("from", v);
        from_ = v;
    }
    if (fields.Has("to")) {
        float v = 0.0f;
        fields.Read("to", v);
        to_ = v;
    }
}

}  // namespace Mvvm
