/*
 * Tracks whether the left button is held on a control and decides whether the control may react to
 * input.
 */
#include "platform/widgets/Selectable.h"

#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/CanvasGroup.h"

namespace Widgets {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*GetGameObject());
}

void Selectable::OnPointerDown(const PointerEventData& event) {
    if (event.button != InputButton::Left || !IsInteractable())
        return;
    pointerDown_ = true;
}

void Selectable::OnPointerUp(const PointerEventData& event) {
    // Interactability is not asked here, so a control disabled during a press still drops its held
    // state.
    if (event.button != InputButton::Left)
        return;
    pointerDown_ = false;
}

void Selectable::Deserialize(Engine::FieldReader& fields) {
    fields.Read("interactable", interactable_);
}

}  // namespace Widgets
