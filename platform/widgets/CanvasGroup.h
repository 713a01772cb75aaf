#pragma once

#include "platform/engine/Component.h"

namespace Widgets {

/// Settings for a whole subtree of widgets: an alpha that multiplies every colour below it, whether the
/// selectables below take input, and whether the graphics below take pointer hits. Window fades run on it.
class CanvasGroup : public Engine::Component {
public:
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    /// False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const Engine::GameObject& object);
    /// False when an enabled group on the object or above it does not block raycasts.
    static bool AllowsRaycasts(const Engine::GameObject& object);
    /// The product of the alphas of the enabled groups on the object and above it.
    static float AlphaOf(const Engine::GameObject& object);

    /// Reads "alpha", "interactable" and "blocksRaycasts".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace Widgets
