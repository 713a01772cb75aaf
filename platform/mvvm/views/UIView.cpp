/*
 * Exposes the alpha and interactable state of the object's canvas group. The getters leave the
 * object unchanged, while the setters go through GetCanvasGroup, which adds a missing group.
 */
#include "platform/mvvm/views/UIView.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/CanvasGroup.h"

namespace Mvvm {

Engine::RectTransform* UIView::GetRectTransform() const {
    return GetGameObject()->GetRectTransform();
}

float UIView::GetAlpha() const {
    auto* group = GetComponent<Widgets::CanvasGroup>();
    // Without a group the view counts as fully opaque, and IsInteractable likewise answers true.
    return group ? group->GetAlpha() : 1.0f;
}

void UIView::SetAlpha(float alpha) {
    GetCanvasGroup().SetAlpha(alpha);
}

bool UIView::IsInteractable() const {
    auto* group = GetComponent<Widgets::CanvasGroup>();
    return group ? group->IsInteractable() : true;
}

void UIView::SetInteractable(bool interactable) {
    GetCanvasGroup().SetInteractable(interactable);
}

Widgets::CanvasGroup& UIView::GetCanvasGroup() {
    auto* group = GetComponent<Widgets::CanvasGroup>();
    if (!group)
        group = GetGameObject()->AddComponent<Widgets::CanvasGroup>();
    return *group;
}

}  // namespace Mvvm
