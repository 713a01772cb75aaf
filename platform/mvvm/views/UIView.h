#pragma once

#include "platform/engine/RectTransform.h"
#include "platform/mvvm/views/View.h"

namespace Widgets {
class CanvasGroup;
}

namespace Mvvm {

/// A view laid out by a rect transform under a canvas, with an alpha and an interactable switch for its
/// whole subtree (kept in the object's canvas group, which is added when first needed).
class UIView : public View {
public:
    Engine::RectTransform* GetRectTransform() const;

    float GetAlpha() const;
    void SetAlpha(float alpha);
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    /// The object's canvas group, added when it has none.
    Widgets::CanvasGroup& GetCanvasGroup();
};

}  // namespace Mvvm
