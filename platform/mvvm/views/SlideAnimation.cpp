/*
 * Moves the object's rect between its resting place and that place plus an offset, along a
 * quadratic ease-out.
 */
#include "platform/mvvm/views/SlideAnimation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/math/Mathf.h"

REGISTER_COMPONENT(Mvvm::SlideAnimation)

namespace Mvvm {

void SlideAnimation::Apply(float progress) {
    auto* rect = GetGameObject()->GetRectTransform();
    if (!rect)
        return;
    // Captured once, before the first move; reading it again later would take a shifted position
    // for the resting place.
    if (!home_)
        home_ = rect->AnchoredPosition();
    float t = Engine::Mathf::Clamp01(progress);
    float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // Fraction of the offset still applied: progress 0.5 eases to 0.75, so an entering window is
    // 0.25 of the offset away and an exiting one 0.75.
    float away = GetAnimationType() == AnimationType::EnterAnimation ? 1.0f - eased : eased;
    rect->SetAnchoredPosition(*home_ + offset_ * away);
}

void SlideAnimation::Deserialize(Engine::FieldReader& fields) {
    UIAnimation::Deserialize(fields);
    fields.Read("offset", offset_);
}

}  // namespace Mvvm
